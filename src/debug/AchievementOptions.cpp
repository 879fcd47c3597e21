/*
 * Adds buttons that bring the running game to the thresholds named on them. Most report straight
 * to the analytics counters, while the profit buttons earn money in the player's wallet. The
 * counter buttons share AddCounter, which repeats a single event until its goal is reached.
 */
#include "app/GameSession.h"
#include "debug/DebugOptions.h"
#include "production/Player.h"
#include "services/analytics/Analytics.h"

namespace {

// Looked up at each use, since the buttons outlive a reload and a stored reference would point
// into the old session.
Analytics& Statistics() {
    return GameSession::Current()->Analytics();
}

/// Counts one at a time, as play would, and never takes any back.
void AddCounter(DebugOptions& options, std::string name, int (Analytics::*count)() const, int goal,
                std::function<void(Analytics&)> countOne) {
    options.AddButton(std::move(name), [count, goal, countOne] {
        // Reads the counter again on each pass: at 48 of 50 it counts twice, at 50 or more not at
        // all. The loop ends only if countOne raises the very counter that count reads.
        while ((Statistics().*count)() < goal) {
            countOne(Statistics());
        }
    });
}

} // namespace

void AddAchievementOptions(DebugOptions& options) {
    for (const int power : {6, 8, 10, 12}) {
        options.AddButton("HaveLifetimeProfitsOf1" + Number::GetPowerName(power), [power] {
            GameSession::Current()->Player().SoftCurrencyWallet().Earn(Number(1, power), CurrencyEarnSource::Hack);
        });
    }
    for (const auto& [workstation, name] : Engine::EnumEntries<Workstation>()) {
        for (const int level : {100, 300, 500, 1000}) {
            options.AddButton(fmt::format("ReachLevel{}{}", level, name),
                              [workstation, level] { Statistics().UpgradeWorkArea(workstation, level, 1); });
        }
    }
    AddCounter(options, "HelpLaunch50Times", &Analytics::MinigameSuccessInteractions, 50,
               [](Analytics& statistics) { statistics.CompleteMinigameInteraction(true); });
    options.AddButton("LaunchRocketWith14Floors", [] { Statistics().LaunchRocket(14); });
    // A pointer to a member function fits here, as std::function calls it on the Analytics it is
    // given.
    AddCounter(options, "Collect999DroppedItems", &Analytics::DropItemsCollected, 999, &Analytics::CollectDropItem);
    AddCounter(options, "FailToHelpLaunch25Times", &Analytics::MinigameFailureInteractions, 25,
               [](Analytics& statistics) { statistics.CompleteMinigameInteraction(false); });
}
