/*
 * Works out how far a hangar's rocket is built and what the hangar has earned while the player was
 * elsewhere, and draws the first on a bar. Setup binds a hangar and caches its science goal and
 * money rate, which are evaluated again when a research upgrade affects them. The ratio, the bar
 * and the idle money all read that state, so Setup has to come first.
 */
#include "universe/screens/HangarObjectiveUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/colors/ColorCollections.h"
#include "missions/objectives/Objective.h"
#include "missions/screens/GoalUI.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/HangarModifiersManager.h"
#include "research/ResearchCenter.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "rewards/idle/IdleRewardManager.h"
#include "ui/bars/ContinuousFillBarUI.h"

namespace {

constexpr std::array ResearchThatChangesIncome{ResearchId::BetterTools, ResearchId::SprintSessions,
                                               ResearchId::WeightCapacity, ResearchId::CrunchHours};

}

void HangarObjectiveUI::Describe(Engine::Fields& fields) {
    fields("progressBar", progressBar);
}

void HangarObjectiveUI::Setup(GameInfo& hangar) {
    // Setup can run again for the same or another hangar, and without this each handler would be
    // subscribed once more.
    Dispose();
    gameInfo = hangar;
    EvaluateRates();
    GameSession& session = *GameSession::Current();
    session.IdleRewardManager().OnIdleRewardApplied.Add(this, &HangarObjectiveUI::ShowProgress);
    session.ResearchCenter()->OnResearchUpgraded.Add(this, &HangarObjectiveUI::OnResearchUpgraded);
}

void HangarObjectiveUI::Dispose() {
    // The owner disposes on deactivation, which can happen when the session or its research center
    // is already gone.
    if (const auto session = GameSession::Current(); session && session->ResearchCenter()) {
        session->IdleRewardManager().OnIdleRewardApplied.RemoveAll(this);
        session->ResearchCenter()->OnResearchUpgraded.RemoveAll(this);
    }
}

bool HangarObjectiveUI::IsCurrentHangar() const {
    return gameInfo->HangarId() == SpaceCenterSession::Current()->Id();
}

void HangarObjectiveUI::EvaluateRates() {
    // A negative level uses the balance of level 0.
    const int level = std::max(0, gameInfo->RealLevel());
    const GameBalance& balance = *BalanceDatabase::Instance().GetGameBalance(gameInfo->HangarId(), level);
    scienceGoal = balance.GetScienceGoal(gameInfo->ModifiersManager(), GameSession::Current()->GlobalHangarModifiers());
    moneyRewardPerSecond = HangarIdleRewardManager::GetIdleRewardPerSecond(*gameInfo);
}

Number HangarObjectiveUI::IdleMoney() const {
    // The clock is read at each call, so a caller that wants a moving figure has to ask again.
    return HangarIdleRewardManager(Engine::DateTime::UtcNow(), *gameInfo).GetMoneyReward(moneyRewardPerSecond);
}

void HangarObjectiveUI::OnResearchUpgraded(HangarId hangar, ResearchId research, ResearchType type) {
    const bool appliesHere = type == ResearchType::Global || hangar == gameInfo->HangarId();
    if (appliesHere && std::ranges::count(ResearchThatChangesIncome, research) > 0) {
        EvaluateRates();
    }
}

float HangarObjectiveUI::BuildRatio() const {
    const RocketBuildObjective& build = *gameInfo->CurrentRocketBuildObjective();
    // Away from the hangar, the idle money is added to the stored progress: 30 built and 20 earned
    // against a goal of 200 give 0.25. The result is not capped, so long absences can give more
    // than 1.
    return IsCurrentHangar() ? build.CompletionRatio() : ((build.current + IdleMoney()) / scienceGoal).ToSingle();
}

void HangarObjectiveUI::ShowProgress() {
    const ObjectiveStateEnum stage = gameInfo->CurrentObjective()->state;
    // At the end of a mission the bar keeps what it last showed.
    if (stage == ObjectiveStateEnum::MissionEndObjectiveState) {
        return;
    }
    const float ratio = BuildRatio();
    // The launch stage counts as ready whatever the ratio. Before it, a ratio of 1.3 is drawn as a
    // full bar in the complete colours, unless the rocket is already in a payload state.
    const bool isReady = stage == ObjectiveStateEnum::RocketLaunchObjectiveState ||
                         (ratio >= 1 && !IsPayloadState(gameInfo->CurrentRocketBuildObjective()->state));
    progressBar->UpdateSlider(isReady ? 1 : ratio);
    const auto& palettes = ColorCollections::Objectives();
    ApplyObjectivePalette(*progressBar, isReady ? palettes.Complete() : palettes.Fuel());
}
