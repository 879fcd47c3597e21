#include "ui/visits/VisitStates.h"

#include "app/GameSession.h"
#include "missions/MissionManager.h"
#include "production/hangar/ActiveHangar.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdManager.h"
#include "ui/world/WorldInteractableActor.h"

void VisitCooldownState::Update() {
    if (TimeInState() > cooldownTime && (!RemoteSettings::Ads::WaitForAd.Value() || AdManager::IsReady())) {
        TransitionTo(NextVisit());
    }
}

void VisitActiveState::OnBegin() {
    const auto mission = ActiveHangar::Mission();
    // Between two missions there is no level to visit.
    const auto objective = mission ? mission->CurrentState() : nullptr;
    actor = objective ? CreateActor() : nullptr;
    if (!actor) {
        EnterCooldown();
        return;
    }
    actor->OnInteractionEnd.Add(this, &VisitActiveState::HandleActionInteractionEnd);
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, &VisitActiveState::OnSpaceCenterInitialized);
    mission->OnObjectiveStart.Add(this, &VisitActiveState::HandleObjectiveStart);
    HandleObjectiveStart(*objective);
}

void VisitActiveState::Update() {
    // A visitor whose body has gone, such as a UFO under a cinematic, never hears its popup close.
    if (actor && actor->InteractionInProgress() && actor->ActorInstance()) {
        return;
    }
    interactionDuration -= Engine::Time::Delta();
    if (!actor || interactionDuration <= 0 || IsInterrupted()) {
        EnterCooldown();
    }
}

void VisitActiveState::OnLeave() {
    // The subscriptions end with this state, and the machine no longer listens to it until then.
    if (actor) {
        actor->Destroy(false);
    }
}

void VisitActiveState::HandleObjectiveStart(MainObjectiveState& state) {
    if (state.State() >= ObjectiveStateEnum::MissionEndObjectiveState) {
        EnterCooldown();
    }
}

void VisitActiveState::HandleActionInteractionEnd() {
    std::shared_ptr<State> cooldown = NextCooldown(true);
    actor->Destroy(true);
    TransitionTo(std::move(cooldown));
}
