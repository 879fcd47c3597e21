#pragma once

#include "engine/core/Random.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "missions/objectives/Objective.h"
#include "missions/rockets/RocketSave.h"
#include "production/hangar/Floor.h"
#include "research/ResearchModels.h"

#include <deque>

/// The saved record of one hangar.
struct GameInfoModel {
    /// The level of a hangar that was never entered, and that of its first mission.
    static constexpr int FirstLevel = -1;
    static constexpr int MinimumLevel = 2;
    static constexpr int MaximumFloors = 15;

    bool HasVisitedHangar() const { return level != FirstLevel; }
    /// The number of the mission, from 0, by which balance rows, screens and analytics go.
    int RealLevel() const { return level - MinimumLevel; }

    void Describe(Engine::Fields& fields);
    std::string ToString() const;

    std::string saveId = Engine::Random::NewGuid();
    HangarId hangarId = HangarId::FirstHangar;
    std::shared_ptr<MainObjective> currentObjective = std::make_shared<MainObjective>();
    std::shared_ptr<RocketBuildObjective> currentRocketBuildObjective = std::make_shared<RocketBuildObjective>();
    int level = FirstLevel;
    /// A date in its binary form.
    std::int64_t lastGameTime = 0;
    /// False while an idle reward waits to be collected.
    bool claimedIdleReward = true;
    /// The welcome back that was open when the game was last saved: what it held, the time away that it showed, and
    /// the moment (a date in its binary form) up to which it had counted that time. Zero when none was open.
    Number heldIdleReward;
    double heldIdleTime = 0;
    std::int64_t heldIdleRewardUntil = 0;
    float fuelTimeRewardedByUniverseMap = 0;
    bool fuelTimerInteractedOnce = false;
    Floor elevator;
    Floor deliver;
    /// A deque, because work areas hold on to their floors while more are added.
    std::deque<Floor> floors;
    RocketSave rocketSave;
    HangarResearchModel hangarResearches;
    std::string superWorkerId = "super_worker_00";
};
