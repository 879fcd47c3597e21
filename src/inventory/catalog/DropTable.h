#pragma once

#include "gamedata/ids/Tier.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

/// Bounds the number of different prizes that one container draws from a table.
struct PrizeDrawSettings {
    void Describe(Engine::Fields& fields);

    std::string dropTableId;
    int minVariety = 0;
    /// Excluded, unless it equals the minimum.
    int maxVariety = 0;
};

/// What a loot box keeps in its custom data.
struct ContainerCustomData {
    /// An empty text is no data.
    static ContainerCustomData FromCustomData(const std::string& json);

    /// Null when the box has no settings for that table.
    const PrizeDrawSettings* SettingsFor(std::string_view dropTableId) const;
    void Describe(Engine::Fields& fields);

    Tier tier = Tier::Common;
    std::vector<PrizeDrawSettings> drawSettings;
};

struct DropTableNode {
    bool operator==(const DropTableNode&) const = default;

    bool NamesTable() const;
    void Describe(Engine::Fields& fields);

    std::string resultItemType;
    /// An item id, or the id of a nested table.
    std::string resultItem;
    float weight = 0;
};

/// A weighted list of prizes.
struct DropTable {
    static constexpr std::string_view ITEM_TYPE = "TableId";
    static constexpr std::string_view SUPER_WORKER_TABLE = "super_worker_table";

    /// One item id, from the shared drawer.
    std::string DrawPrize(const PrizeDrawSettings* settings = nullptr) const;
    void Describe(Engine::Fields& fields);

    std::string tableId;
    std::vector<DropTableNode> nodes;
};
