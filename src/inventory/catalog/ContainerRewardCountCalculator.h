#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

struct DropTable;

/// How many draws a container makes from a table. The main leader table gives more with each region that the player
/// has reached; every other table gives what the container lists.
namespace ContainerRewardCountCalculator {

int GetCount(const std::set<int>& availableRegions, std::string_view dropTableId, int count);

/// These three count with the running session's regions.
int GetCount(std::string_view dropTableId, int count);
int GetCount(const DropTable& dropTable, int count);
/// Counts the whole list as draws from its first table.
int GetCount(std::span<const std::string> dropTables);

} // namespace ContainerRewardCountCalculator
