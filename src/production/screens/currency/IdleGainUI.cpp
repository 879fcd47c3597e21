/*
 * Shows the hangar's income per second and refreshes it on events instead of every frame.
 * AddListeners subscribes to the mission, the super workers, the research and the income boosts,
 * then refreshes once. Each refresh remembers the rate it showed, and an upgrade of a work area
 * compares against that to decide on the bounce.
 */
#include "production/screens/currency/IdleGainUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/text/Label.h"
#include "foundation/tweens/ScaleTween.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/MissionManager.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"

ENGINE_REGISTER(IdleGainUI);

namespace {

// Research outside these four leaves the label as it is. One that comes to affect the rate must be
// added here, or the label stays stale until another event.
bool RaisesProduction(ResearchId research) {
    using enum ResearchId;
    return research == BetterTools || research == SprintSessions || research == WeightCapacity ||
           research == CrunchHours;
}

} // namespace

void IdleGainUI::Describe(Engine::Fields& fields) {
    fields("label", label);
    fields("tween", tween);
}

void IdleGainUI::OnCreate() {
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, &IdleGainUI::Setup);
}

void IdleGainUI::AddListeners() {
    RemoveListeners();
    const auto mission = ActiveHangar::Mission();
    // Without a mission there is nothing to follow, and a hidden line stays unsubscribed until
    // AddListeners runs again.
    if (!mission || !IsActiveInHierarchy()) {
        return;
    }
    const auto session = GameSession::Current();
    mission->OnWorkAreaUpgraded.Add(this, &IdleGainUI::HandleWorkAreaUpgraded);
    mission->OnWorkAreaUnlocked.Add(this, &IdleGainUI::RefreshIdleGain);
    session->SuperWorkerManager().OnSuperWorkerChanged.Add(this, &IdleGainUI::RefreshIdleGain);
    session->ResearchCenter()->OnResearchUpgraded.Add(this, [this](HangarId, ResearchId research, ResearchType) {
        if (RaisesProduction(research)) {
            RefreshIdleGain();
        }
    });
    session->IncomeBoostManager().OnBoostActivated.Add(this, &IdleGainUI::RefreshIdleGain);
    session->IncomeBoostManager().OnBoostExpired.Add(this, &IdleGainUI::RefreshIdleGain);
    // Fills the label at once and sets the rate that the first upgrade is measured against.
    RefreshIdleGain();
}

void IdleGainUI::RemoveListeners() {
    if (const auto mission = ActiveHangar::Mission()) {
        mission->OnWorkAreaUpgraded.RemoveAll(this);
        mission->OnWorkAreaUnlocked.RemoveAll(this);
    }
    // Tested from left to right: the session may be gone, and its research centre may be missing.
    if (const auto session = GameSession::Current(); session && session->ResearchCenter()) {
        session->SuperWorkerManager().OnSuperWorkerChanged.RemoveAll(this);
        session->IncomeBoostManager().OnBoostActivated.RemoveAll(this);
        session->IncomeBoostManager().OnBoostExpired.RemoveAll(this);
        session->ResearchCenter()->OnResearchUpgraded.RemoveAll(this);
    }
}

bool IdleGainUI::RefreshIdleGain() {
    const Number shown =
        SpaceCenterSession::Current()->GameInfo().ProductionPerSecond() * ActiveHangar::IncomeMultiplier();
    label->SetText(shown.ToNiceString(false) + "/s");
    // Stores the new rate even when it fell. After 100 and then 120 the answer is true; a drop to
    // 60 gives false, and a later 70 gives true again, being above 60.
    return shown > std::exchange(previousIdleGain, shown);
}

void IdleGainUI::HandleWorkAreaUpgraded() {
    // The other events refresh through RefreshIdleGain directly and ignore its answer, so
    // unlocking an area or starting a boost does not bounce.
    if (RefreshIdleGain()) {
        tween->Bounce();
    }
}
