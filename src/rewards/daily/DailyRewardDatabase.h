#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

/// One day of the calendar.
struct DailyRewardDatabaseEntry {
    /// The item ids, one for each item that is given.
    std::vector<std::string> DailyRewards() const;
    std::string ToString() const;

    void Describe(Engine::Fields& fields);

    int day = 0;
    int starCredits = 0;
    /// Item ids with commas between them.
    std::string rewards;
    /// Says how the tile shows the items.
    std::string itemClass;
};

/// The calendar's days, in the order in which they are handed out.
class DailyRewardDatabase {
public:
    static constexpr std::string_view Path = "DailyRewards";

    static const DailyRewardDatabase& Instance();

    const std::vector<DailyRewardDatabaseEntry>& DailyRewards() const { return dailyRewards; }

    void Describe(Engine::Fields& fields);

private:
    std::vector<DailyRewardDatabaseEntry> dailyRewards;
};
