/*
 * Draws prizes from drop tables and returns item ids. DropTablePrizeDrawer picks a drawer by the
 * table's id, lets it draw nodes by weight, and then resolves each node, drawing again wherever a
 * node names another table. Leader tables are first cut down to the leaders whose hangar is
 * available.
 */
#include "inventory/catalog/DropTablePrizeDrawer.h"

#include "app/GameSession.h"
#include "engine/core/Random.h"
#include "foundation/Collections.h"
#include "foundation/text/Strings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "inventory/catalog/CatalogDatabase.h"

namespace {

const DropTableNode& DrawByWeight(const std::vector<DropTableNode>& nodes) {
    return RandomUtils::WeightedRandom(nodes, &DropTableNode::weight);
}

std::vector<DropTableNode> DrawByWeight(const std::vector<DropTableNode>& nodes, int count) {
    std::vector<DropTableNode> drawn;
    // Each draw sees the full list, so the same node can come up several times.
    std::generate_n(std::back_inserter(drawn), count, [&nodes] { return DrawByWeight(nodes); });
    return drawn;
}

} // namespace

std::vector<DropTableNode> DefaultPrizeDrawer::DrawPrizes(const DropTable& table, int prizeCount,
                                                          const PrizeDrawSettings*) const {
    return DrawByWeight(table.nodes, prizeCount);
}

DropTableNode DefaultPrizeDrawer::DrawPrize(const DropTable& table) const {
    return DrawByWeight(table.nodes);
}

SuperWorkerPrizeDrawer::SuperWorkerPrizeDrawer()
    : availableHangars([] { return GameSession::Current()->AvailableHangars(); }) {}

bool SuperWorkerPrizeDrawer::CanDrawPrize(std::string_view dropTableId) const {
    // A prefix is enough, and case is ignored, so variants of the main leader table are drawn here
    // too. The growth of the draw count, in contrast, needs the exact id.
    return StringExtensions::StartsWithIgnoreCase(dropTableId, DropTable::SUPER_WORKER_TABLE);
}

std::vector<DropTableNode> SuperWorkerPrizeDrawer::DrawPrizes(const DropTable& table, int prizeCount,
                                                              const PrizeDrawSettings* settings) const {
    if (!settings) {
        throw Engine::InvalidOperation("A container needs draw settings for the table " + table.tableId);
    }
    // The upper bound is excluded: 2 and 4 give a variety of 2 or 3.
    const int variety = Engine::Random::Range(settings->minVariety, settings->maxVariety);
    // First a few different nodes are chosen, then all prizes are drawn from those with repeats.
    // With a variety of 3, 10 cards are shared among at most 3 nodes.
    return DrawByWeight(EnumerableExtensions::TakeRandomUnique(ValidNodes(table), variety), prizeCount);
}

DropTableNode SuperWorkerPrizeDrawer::DrawPrize(const DropTable& table) const {
    return DrawByWeight(ValidNodes(table));
}

std::vector<DropTableNode> SuperWorkerPrizeDrawer::ValidNodes(const DropTable& table) const {
    const std::vector<HangarId> hangars = AvailableHangars();
    std::vector<DropTableNode> valid;
    std::ranges::copy_if(table.nodes, std::back_inserter(valid), [&hangars](const DropTableNode& node) {
        const SuperWorkerBalance* leader = BalanceDatabase::GenerateDefault().GetSuperWorkerBalance(node.resultItem, 0);
        // A node whose result item has no leader balance is left out as well, not only one whose
        // hangar is unavailable.
        return leader && std::ranges::find(hangars, leader->HangarId()) != hangars.end();
    });
    return valid;
}

const DropTablePrizeDrawer& DropTablePrizeDrawer::DefaultInstance() {
    static const DropTablePrizeDrawer instance;
    return instance;
}

std::vector<std::string> DropTablePrizeDrawer::DrawItems(const DropTable& table, int count,
                                                         const PrizeDrawSettings* settings) const {
    std::vector<std::string> prizes;
    // All nodes of this table are drawn before any is resolved, so the variety limit applies to
    // this table's nodes and not to what nested tables yield.
    for (const DropTableNode& node : DrawerFor(table).DrawPrizes(table, count, settings)) {
        prizes.push_back(Resolve(node, settings));
    }
    return prizes;
}

std::string DropTablePrizeDrawer::DrawPrize(const DropTable& table, const PrizeDrawSettings* settings) const {
    return Resolve(DrawerFor(table).DrawPrize(table), settings);
}

std::string DropTablePrizeDrawer::DrawPrize(std::string_view dropTableId, const PrizeDrawSettings* settings) const {
    // Nested tables arrive here by id; one that the catalog lacks throws std::out_of_range.
    return DrawPrize(CatalogDatabase::Instance().GetDropTable(dropTableId), settings);
}

const IDropTablePrizeDrawer& DropTablePrizeDrawer::DrawerFor(const DropTable& table) const {
    // The leader drawer must be asked first, since the default drawer accepts any table.
    if (superWorkerDrawer.CanDrawPrize(table.tableId)) {
        return superWorkerDrawer;
    }
    return defaultDrawer;
}

std::string DropTablePrizeDrawer::Resolve(const DropTableNode& node, const PrizeDrawSettings* settings) const {
    // Calls DrawPrize again for a nested table and ends only at a node that names an item, so
    // tables must not refer to each other in a circle. A nested table gives one prize for each
    // node that names it.
    return node.NamesTable() ? DrawPrize(node.resultItem, settings) : node.resultItem;
}
