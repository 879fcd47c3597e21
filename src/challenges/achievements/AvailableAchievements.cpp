/*
 * Lists the achievements with the conditions that earn them. Each helper below builds a condition
 * from two parts: a test that reads the game's totals, and a function that subscribes a trigger to
 * the events after which the test may give a new answer. The events only say when to look again
 * and their arguments are not used, so the test alone decides. Building the list touches no
 * session, but testing or watching a condition needs a current one.
 */
#include "challenges/achievements/AvailableAchievements.h"

#include "app/GameSession.h"
#include "challenges/achievements/AchievementEvent.h"
#include "inventory/drops/DropItem.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "production/Player.h"
#include "research/ResearchCenter.h"
#include "services/analytics/Analytics.h"

namespace {

using Statistic = int (Analytics::*)() const;

// Names for the isHidden flag, so that the rows of the list do not show a bare true or false.
constexpr bool Shown = false;
constexpr bool Hidden = true;

// Fetched anew at each call. The conditions live in a static list, so a session captured in them
// could be outlived by the list.
GameSession& Session() {
    return *GameSession::Current();
}

// Both arguments are captured by copy, because the returned function is called long after this one
// has returned. Reaching the number exactly is enough: with 50 needed, 49 fails and 50 passes.
std::function<bool()> AtLeast(Statistic statistic, int needed) {
    return [=] { return (Session().Analytics().*statistic)() >= needed; };
}

// Shared by the two launch conditions, which differ in the total they test but can change only
// with a launch.
void WatchLaunches(AchievementEvent& trigger) {
    trigger.Watch(Session().OnRocketLaunched);
}

AchievementCondition LaunchRockets(int rocketsNeeded) {
    return {[=] { return Session().TotalRocketsLaunched() >= rocketsNeeded; }, WatchLaunches};
}

AchievementCondition LaunchRocketWithFloors(int floorsNeeded) {
    return {AtLeast(&Analytics::MaximumRocketSizeLaunched, floorsNeeded), WatchLaunches};
}

/// The goal is a power of 1000.
AchievementCondition LifeTimeProfit(std::int64_t powerValueNeeded) {
    // The argument is the exponent, not an amount: 6 stands for 1000 to the power of 6, which is
    // 10 to the power of 18.
    return {[=] { return Session().Player().SoftCurrencyWallet().TotalEarned().PowerValue() >= powerValueNeeded; },
            [](AchievementEvent& trigger) {
                // Earnings are announced on two events. With just one of them watched, a goal
                // reached through the other would go unnoticed until some later check.
                trigger.Watch(Session().Player().SoftCurrencyWallet().OnEarn);
                trigger.Watch(Session().Player().SoftCurrencyWallet().OnEarnSilent);
            }};
}

// Leaders above the level count too. For 3 leaders at level 3, the levels 3, 4 and 7 pass, while
// 3, 3 and 2 give a count of two and fail.
AchievementCondition LeaderLevel(int countNeeded, int levelNeeded) {
    const auto isHighEnough = [=](Engine::Ref<SuperWorker> leader) { return leader->Level() >= levelNeeded; };
    return {[=] {
                return std::ranges::count_if(Session().SuperWorkerManager().AllSuperWorkers(), isHighEnough) >=
                       countNeeded;
            },
            [](AchievementEvent& trigger) { trigger.Watch(Session().SuperWorkerManager().OnSuperWorkerUpgraded); }};
}

AchievementCondition BuyResearches(int researchesNeeded) {
    return {AtLeast(&Analytics::ResearchesBought, researchesNeeded),
            [](AchievementEvent& trigger) { trigger.Watch(Session().ResearchCenter()->OnResearchUpgraded); }};
}

AchievementCondition ReachWorkstationLevel(Statistic highestLevel, int levelNeeded) {
    // Watch does not fit here, because the event belongs to the mission of one hangar and the
    // hangar on screen changes. FollowWorkAreaUpgrades subscribes again for each new one. The
    // handler holds the trigger by reference, so the trigger must stay at its address for as long
    // as it listens, which its place on the heap ensures.
    return {AtLeast(highestLevel, levelNeeded), [](AchievementEvent& trigger) {
                trigger.FollowWorkAreaUpgrades([&trigger](const BaseWorkArea&, int) { trigger.EvaluateCompletion(); });
            }};
}

// Serves successes and failures alike: the statistic passed in picks the count that is tested, and
// both are looked at again after the same event.
AchievementCondition HelpLaunch(Statistic interactions, int interactionsNeeded) {
    return {AtLeast(interactions, interactionsNeeded),
            [](AchievementEvent& trigger) { trigger.Watch(RocketLaunchMinigame::OnCollectibleExpired); }};
}

AchievementCondition CollectDroppedItems(int itemsNeeded) {
    return {AtLeast(&Analytics::DropItemsCollected, itemsNeeded),
            [](AchievementEvent& trigger) { trigger.Watch(DropItem::OnDropItemCollected); }};
}

// Looks for this exact id among the available hangars. Having {1, 1} does not earn the achievement
// for {1, 0}, which has to be in the list itself.
AchievementCondition ReachHangar(HangarId hangar) {
    return {[=] { return std::ranges::count(Session().AvailableHangars(), hangar) > 0; },
            [](AchievementEvent& trigger) { trigger.Watch(Session().OnHangarUnlocked); }};
}

} // namespace

std::span<const Achievement> AvailableAchievements::Achievements() {
    using enum AchievementId;
    // Built at the first call and kept until the program ends, which keeps the returned span
    // valid, as well as the addresses that AchievementInstance stores. Each id may appear once
    // only, because lookups stop at the first match and the manager keeps one trigger for each id.
    // A new row also needs an entry in AchievementIdDatabase, or constructing its instance throws.
    static const Achievement achievements[] = {
        {LaunchFirstRocket, Shown, LaunchRockets(1)},
        {Launch10Rockets, Shown, LaunchRockets(10)},
        {Launch25Rockets, Shown, LaunchRockets(25)},
        {Launch50Rockets, Shown, LaunchRockets(50)},
        {Launch100Rockets, Shown, LaunchRockets(100)},
        {Launch200Rockets, Shown, LaunchRockets(200)},

        {HaveLifetimeProfitsOf1ab, Shown, LifeTimeProfit(6)},
        {HaveLifetimeProfitsOf1ad, Shown, LifeTimeProfit(8)},
        {HaveLifetimeProfitsOf1af, Shown, LifeTimeProfit(10)},
        {HaveLifetimeProfitsOf1ah, Shown, LifeTimeProfit(12)},

        {Have3LeadersAtLevel3, Shown, LeaderLevel(3, 3)},
        {Have2LeadersAtLevel5, Shown, LeaderLevel(2, 5)},
        {Have1LeadersAtLevel10, Shown, LeaderLevel(1, 10)},

        {Buy50Researches, Shown, BuyResearches(50)},
        {Buy100Researches, Shown, BuyResearches(100)},
        {Buy200Researches, Shown, BuyResearches(200)},
        {Buy400Researches, Shown, BuyResearches(400)},

        {ReachLevel100Platform, Shown, ReachWorkstationLevel(&Analytics::MaximumPlatformLevel, 100)},
        {ReachLevel300Platform, Shown, ReachWorkstationLevel(&Analytics::MaximumPlatformLevel, 300)},
        {ReachLevel500Platform, Shown, ReachWorkstationLevel(&Analytics::MaximumPlatformLevel, 500)},
        {ReachLevel1000Platform, Shown, ReachWorkstationLevel(&Analytics::MaximumPlatformLevel, 1000)},
        {ReachLevel100Elevator, Shown, ReachWorkstationLevel(&Analytics::MaximumElevatorLevel, 100)},
        {ReachLevel300Elevator, Shown, ReachWorkstationLevel(&Analytics::MaximumElevatorLevel, 300)},
        {ReachLevel500Elevator, Shown, ReachWorkstationLevel(&Analytics::MaximumElevatorLevel, 500)},
        {ReachLevel1000Elevator, Shown, ReachWorkstationLevel(&Analytics::MaximumElevatorLevel, 1000)},
        {ReachLevel100Deliverer, Shown, ReachWorkstationLevel(&Analytics::MaximumDelivererLevel, 100)},
        {ReachLevel300Deliverer, Shown, ReachWorkstationLevel(&Analytics::MaximumDelivererLevel, 300)},
        {ReachLevel500Deliverer, Shown, ReachWorkstationLevel(&Analytics::MaximumDelivererLevel, 500)},
        {ReachLevel1000Deliverer, Shown, ReachWorkstationLevel(&Analytics::MaximumDelivererLevel, 1000)},

        {HelpLaunch50Times, Shown, HelpLaunch(&Analytics::MinigameSuccessInteractions, 50)},
        {LaunchRocketWith14Floors, Shown, LaunchRocketWithFloors(14)},
        {Collect999DroppedItems, Hidden, CollectDroppedItems(999)},
        {FailToHelpLaunch25Times, Hidden, HelpLaunch(&Analytics::MinigameFailureInteractions, 25)},

        {ReachMoon, Shown, ReachHangar({0, 1})},
        {ReachSpaceStation, Hidden, ReachHangar({0, 2})},
        {ReachMars, Hidden, ReachHangar({1, 0})},
        {ReachCeres, Hidden, ReachHangar({1, 1})},
        {ReachAlphaStation, Hidden, ReachHangar({2, 0})},
        {ReachEuropa, Hidden, ReachHangar({2, 1})},
        {ReachGanymede, Hidden, ReachHangar({3, 0})},
        {ReachDinerStation, Hidden, ReachHangar({4, 0})},
        {ReachSaturn, Hidden, ReachHangar({5, 0})},
        {ReachTitan, Hidden, ReachHangar({6, 0})},
        {ReachEnceladus, Hidden, ReachHangar({7, 0})},
        {ReachTriton, Hidden, ReachHangar({8, 0})},
        {ReachNeptune, Hidden, ReachHangar({9, 0})},
        {ReachHaumea, Hidden, ReachHangar({10, 0})},
    };
    return achievements;
}
