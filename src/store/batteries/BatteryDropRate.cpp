/*
 * Turns a container's weighted drop table into a sorted list of batteries with their chances.
 */
#include "store/batteries/BatteryDropRate.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/Math.h"

#include <algorithm>

// Each rate is rounded on its own, so a list need not add up to 100: three rates of one third give
// 33 each, 99 together.
int BatteryDropRate::Percent() const {
    return Engine::RoundToInt(dropRate * 100);
}

std::vector<BatteryDropRate> DropRatesOf(const CatalogItem& container) {
    const DropTable& table = CatalogDatabase::Instance().GetDropTable(container.container.resultTableContents.at(0));
    float totalWeight = 0;
    // The sum is needed before any rate: weights 1 and 3 become 0.25 and 0.75.
    for (const DropTableNode& node : table.nodes) {
        totalWeight += node.weight;
    }

    std::vector<BatteryDropRate> rates;
    for (const DropTableNode& node : table.nodes) {
        const IncomeBoostModel& battery =
            IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(node.resultItem).Data();
        rates.push_back({node.resultItem, battery.multiplier, battery.duration, node.weight / totalWeight});
    }
    std::ranges::sort(rates, std::greater(), [](const BatteryDropRate& rate) {
        // The id comes last to settle ties, so equal batteries keep a fixed order.
        return std::tie(rate.multiplier, rate.duration, rate.itemId);
    });
    return rates;
}
