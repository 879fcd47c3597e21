/*
 * Turns game events into progress on one mission. The constructor checks the mission number and
 * looks up a function that subscribes the tracker to the matching event. From then on each event
 * that counts ends in UpdateProgress, which changes the shared mission record first and then tells
 * listeners how far it moved. Several subscriptions go through the current session, so a session
 * must be running when such a tracker is built.
 */
#include "challenges/missions/DailyMissionEvent.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "challenges/missions/PlayerMissionsModel.h"
#include "inventory/Inventory.h"
#include "inventory/drops/DropItem.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "production/areas/BaseWorkArea.h"
#include "research/ResearchCenter.h"

namespace {

// Adds one for each event, whatever its arguments. The handler is registered under the tracker's
// address and holds a reference to it, so the subscription must not outlive the tracker.
template <class... Args>
void CountEach(DailyMissionEvent& tracker, Engine::Event<Args...>& event) {
    event.Add(&tracker, [&tracker] { tracker.UpdateProgress(1); });
}

template <class Filter, class... Args>
void CountEach(DailyMissionEvent& tracker, Engine::Event<Args...>& event, Filter counts) {
    // The filter is copied into the handler because the event fires long after this function has
    // returned.
    event.Add(&tracker, [&tracker, counts](Args... args) {
        if (counts(args...)) {
            tracker.UpdateProgress(1);
        }
    });
}

void GadgetCollectorEvent(DailyMissionEvent& tracker) {
    CountEach(tracker, DropItem::OnDropItemCollected);
}

void NoBarrelLeftEvent(DailyMissionEvent& tracker) {
    CountEach(tracker, DropItem::OnDropItemCollected, [](bool isFuel, bool, const Number&) { return isFuel; });
}

// Adds up the value of the fuel, where NoBarrelLeftEvent counts the drops: one drop worth 30 adds
// 30 here and 1 there.
void TimeIsMoneyEvent(DailyMissionEvent& tracker) {
    DropItem::OnDropItemCollected.Add(&tracker, [&tracker](bool isFuel, bool, const Number& value) {
        if (isFuel) {
            tracker.UpdateProgress(static_cast<int>(value));
        }
    });
}

template <Workstation Counted>
void TheManagerEvent(DailyMissionEvent& tracker) {
    // Progress grows by the number of upgrades, not of events: one event with an upgradeCount of
    // 10 adds 10.
    tracker.FollowWorkAreaUpgrades([&tracker](const BaseWorkArea& area, int upgradeCount) {
        if (area.Workstation() == Counted) {
            tracker.UpdateProgress(upgradeCount);
        }
    });
}

void TheManagerAnyEvent(DailyMissionEvent& tracker) {
    tracker.FollowWorkAreaUpgrades(
        [&tracker](const BaseWorkArea&, int upgradeCount) { tracker.UpdateProgress(upgradeCount); });
}

void LaunchingExpertEvent(DailyMissionEvent& tracker) {
    // The event also comes for collectibles that ran out untouched, and those must not count.
    CountEach(tracker, RocketLaunchMinigame::OnCollectibleExpired, [](bool wasTapped) { return wasTapped; });
}

void TheCollectorEvent(DailyMissionEvent& tracker) {
    CountEach(tracker, Inventory::Current().OnLootBoxConsumed);
}

void TheExplorerEvent(DailyMissionEvent& tracker) {
    CountEach(tracker, GameSession::Current()->OnRocketLaunched);
}

/// Only batteries count, not the boosts of the roulette and the space dog.
void PowerItUpEvent(DailyMissionEvent& tracker) {
    CountEach(tracker, IncomeBoostManager::Current().OnSpecificBoostActivated, [](const std::string& boostId) {
        return boostId != IncomeBoostCatalog::RouletteBoost && boostId != IncomeBoostCatalog::LaikaBoost;
    });
}

void NaturalLeader(DailyMissionEvent& tracker) {
    CountEach(tracker, GameSession::Current()->SuperWorkerManager().OnSuperWorkerBoostTriggered);
}

void TheScientist(DailyMissionEvent& tracker) {
    CountEach(tracker, GameSession::Current()->ResearchCenter()->OnResearchUpgraded);
}

/// By mission number. Those that DailyMissionDatabase::ValidMissions leaves out are switched off.
const std::map<std::string_view, void (*)(DailyMissionEvent&)> Trackers{
    {"mission_00", GadgetCollectorEvent},
    {"mission_01", NoBarrelLeftEvent},
    {"mission_09", TheManagerEvent<Workstation::Platform>},
    {"mission_10", TheManagerEvent<Workstation::Elevator>},
    {"mission_11", TheManagerEvent<Workstation::Deliverer>},
    {"mission_12", TimeIsMoneyEvent},
    {"mission_13", LaunchingExpertEvent},
    {"mission_14", TheCollectorEvent},
    {"mission_15", TheExplorerEvent},
    {"mission_20", PowerItUpEvent},
    {"mission_21", PowerItUpEvent},
    {"mission_22", TheManagerAnyEvent},
    {"mission_23", NaturalLeader},
    {"mission_24", TheScientist},
};

} // namespace

DailyMissionEvent::DailyMissionEvent(std::shared_ptr<DefinedDailyMission> trackedMission)
    : mission(std::move(trackedMission)) {
    const std::string& number = mission->Mission().missionNumber;
    // Checked before the lookup because Trackers also holds switched-off numbers: mission_01 has
    // an entry there, yet is refused here. A number added to ValidMissions needs an entry in
    // Trackers too, or at() throws.
    if (std::ranges::count(DailyMissionDatabase::ValidMissions, number) == 0) {
        throw std::invalid_argument("Invalid MissionNumber. MissionNumber: " + number);
    }
    // Runs last, since the subscribed handlers rely on the mission member being set.
    Trackers.at(number)(*this);
}

void DailyMissionEvent::UpdateProgress(int count) {
    // Read before the update, which overwrites the record's progress.
    const int previous = mission->progress;
    mission->UpdateObjective(count);
    // Keep this the last step. When the goal is reached, DailyMissionManager drops its tracker
    // while handling this event. The ids travel as copies in the argument, so listeners can still
    // read them then.
    OnUpdateProgress.Raise(
        {mission->missionInstanceId, mission->missionId, previous, mission->progress, mission->objective});
}
