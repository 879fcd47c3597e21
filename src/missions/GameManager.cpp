#include "missions/GameManager.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/EndGameModel.h"
#include "missions/MissionManager.h"
#include "missions/objectives/LaunchObjectiveStates.h"
#include "missions/results/EndGameUI.h"
#include "production/hangar/GameInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/review/ReviewManager.h"

ENGINE_REGISTER(GameManager);

void GameManager::OnCreate() {
    GameSession& session = *GameSession::Current();
    SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    session.ReviewManager().Init();
    session.LocalNotificationManager().CancelAll();
    spaceCenter.Mission()->GoalAchieved.Add(this, &GameManager::NextMission);

    if (spaceCenter.GameInfo().CurrentObjective()->state == ObjectiveStateEnum::MissionEndObjectiveState) {
        NextMission();
    } else {
        StartMission();
    }
    if (const EndGameModel& results = session.EndGameModel(); !results.CollectedRewards()) {
        session.EndGameUI()->Setup(results.HardCurrencyEarned(), false);
    }
}

void GameManager::NextMission() {
    GameSession& session = *GameSession::Current();
    GameInfo& hangar = SpaceCenterSession::Current()->GameInfo();
    session.LaunchRockets(1);
    hangar.LevelUp();
    StartMission();
    // Not sooner: a save that still read "mission end" would count this launch again after a crash.
    session.Save(&hangar, false);
}

void GameManager::EndMissionLeftBehind(GameInfo& launched) {
    GameSession& session = *GameSession::Current();
    if (&launched == &SpaceCenterSession::Current()->GameInfo() ||
        launched.CurrentObjective()->state != ObjectiveStateEnum::MissionEndObjectiveState) {
        return;
    }
    session.LaunchRockets(1);
    launched.LevelUp();
    // The records of the next build, as the hangar's own start would make them; it finds a build then, and counts
    // nothing.
    std::make_shared<MissionEndObjectiveState>(launched)->NextState()->Start();
    // That hangar's idle time runs from when it was left, not from now.
    session.SaveHangar(&launched, false);
    session.Save(false);
}

void GameManager::StartMission() {
    SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    if (!spaceCenter.GameInfo().HasVisitedHangar()) {
        FirstMission();
    }
    spaceCenter.Mission()->CreateMission();
}

void GameManager::FirstMission() {
    SpaceCenterSession::Current()->GameInfo().SetMinimumLevel();
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState,
                                 RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState, 0);
}
