/*
 * Holds the updates that choose between counters or keep a record.
 */
#include "services/analytics/Analytics.h"

namespace {

// A record never falls: 7 stays 7 when given 5, and becomes 9 when given 9.
void RaiseTo(int& record, int value) {
    record = std::max(record, value);
}

} // namespace

void Analytics::CompleteMinigameInteraction(bool completed) {
    // The choice yields the counter itself, so exactly one of them grows.
    ++(completed ? model.minigameSuccessInteractions : model.minigameFailureInteractions);
}

void Analytics::UpgradeWorkArea(Workstation workstation, int currentLevel, int upgradeCount) {
    switch (workstation) {
    case Workstation::Platform: RaiseTo(model.maximumPlatformLevel, currentLevel); break;
    case Workstation::Elevator: RaiseTo(model.maximumElevatorLevel, currentLevel); break;
    case Workstation::Deliverer: RaiseTo(model.maximumDelivererLevel, currentLevel); break;
    }
    // Counts levels, not upgrades: going from 3 to 8 adds 5.
    model.workstationLevelSum += upgradeCount;
}

void Analytics::LaunchRocket(int rocketSizeFloors) {
    RaiseTo(model.maximumRocketSizeLaunched, rocketSizeFloors);
}
