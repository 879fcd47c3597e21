#pragma once

#include "foundation/HangarId.h"
#include "inventory/catalog/DropTable.h"

#include <functional>

/// One way of drawing nodes from a table.
class IDropTablePrizeDrawer {
public:
    virtual ~IDropTablePrizeDrawer() = default;

    virtual bool CanDrawPrize(std::string_view dropTableId) const = 0;
    virtual std::vector<DropTableNode> DrawPrizes(const DropTable& table, int prizeCount,
                                                  const PrizeDrawSettings* settings) const = 0;
    virtual DropTableNode DrawPrize(const DropTable& table) const = 0;
};

/// Draws from any table by weight alone.
class DefaultPrizeDrawer final : public IDropTablePrizeDrawer {
public:
    bool CanDrawPrize(std::string_view) const override { return true; }
    std::vector<DropTableNode> DrawPrizes(const DropTable& table, int prizeCount,
                                          const PrizeDrawSettings* settings) const override;
    DropTableNode DrawPrize(const DropTable& table) const override;
};

/// Draws from tables of leader cards. It offers only leaders whose home hangar is available, and keeps a container's
/// cards to a few leaders, so that they add up to something.
class SuperWorkerPrizeDrawer final : public IDropTablePrizeDrawer {
public:
    using HangarSource = std::function<std::vector<HangarId>()>;

    /// Asks the running session for its hangars.
    SuperWorkerPrizeDrawer();
    explicit SuperWorkerPrizeDrawer(HangarSource source) : availableHangars(std::move(source)) {}

    std::vector<HangarId> AvailableHangars() const { return availableHangars(); }

    bool CanDrawPrize(std::string_view dropTableId) const override;
    std::vector<DropTableNode> DrawPrizes(const DropTable& table, int prizeCount,
                                          const PrizeDrawSettings* settings) const override;
    DropTableNode DrawPrize(const DropTable& table) const override;

private:
    std::vector<DropTableNode> ValidNodes(const DropTable& table) const;

    HangarSource availableHangars;
};

/// Draws item ids from any table: it picks the drawer that suits the table and follows nested tables.
class DropTablePrizeDrawer {
public:
    static const DropTablePrizeDrawer& DefaultInstance();

    DropTablePrizeDrawer() = default;
    explicit DropTablePrizeDrawer(SuperWorkerPrizeDrawer drawer) : superWorkerDrawer(std::move(drawer)) {}

    std::vector<HangarId> AvailableHangars() const { return superWorkerDrawer.AvailableHangars(); }

    /// A container's draw. A leader table needs settings.
    std::vector<std::string> DrawItems(const DropTable& table, int count, const PrizeDrawSettings* settings) const;
    std::string DrawPrize(const DropTable& table, const PrizeDrawSettings* settings = nullptr) const;
    std::string DrawPrize(std::string_view dropTableId, const PrizeDrawSettings* settings = nullptr) const;

private:
    const IDropTablePrizeDrawer& DrawerFor(const DropTable& table) const;
    std::string Resolve(const DropTableNode& node, const PrizeDrawSettings* settings) const;

    SuperWorkerPrizeDrawer superWorkerDrawer;
    DefaultPrizeDrawer defaultDrawer;
};
