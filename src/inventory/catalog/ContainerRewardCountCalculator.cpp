/*
 * Works out how many draws a container gets from a drop table. The overloads narrow a list or a
 * table down to an id and a count, add the running session's regions, and end in the first
 * function, which applies the growth.
 */
#include "inventory/catalog/ContainerRewardCountCalculator.h"

#include "app/GameSession.h"
#include "engine/core/Math.h"
#include "inventory/catalog/DropTable.h"
#include "services/remote/RemoteSettings.h"

namespace ContainerRewardCountCalculator {

int GetCount(const std::set<int>& availableRegions, std::string_view dropTableId, int count) {
    if (dropTableId != DropTable::SUPER_WORKER_TABLE) {
        return count;
    }
    if (availableRegions.empty()) {
        throw std::invalid_argument("Counting leader cards needs at least one region.");
    }
    const float ratio = RemoteSettings::DropTables::SuperWorker::GrowthRatioPerStep.Value();
    const int cap = RemoteSettings::DropTables::SuperWorker::MaxAbsoluteGrowthPerStep.Value();

    // In floats throughout: in doubles 1.1 * 10 lies just above 11 and would round up to 12.
    for (int step = *availableRegions.rbegin(); step > 0; --step) {
        const auto cards = static_cast<float>(count);
        const auto limit = static_cast<float>(cap);
        count = Engine::ToInt(ratio * cards < limit ? std::ceil((1 + ratio) * cards) : limit + cards);
    }
    return count;
}

int GetCount(std::string_view dropTableId, int count) {
    return GetCount(GameSession::Current()->AvailableRegions(), dropTableId, count);
}

int GetCount(const DropTable& dropTable, int count) {
    return GetCount(dropTable.tableId, count);
}

int GetCount(std::span<const std::string> dropTables) {
    return dropTables.empty() ? 0 : GetCount(dropTables.front(), static_cast<int>(dropTables.size()));
}

} // namespace ContainerRewardCountCalculator
