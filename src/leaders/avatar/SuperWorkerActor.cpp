/*
 * Shows the hangar's current leader as an avatar and opens the collection on a tap. The container
 * drives the actor: OnCreate publishes it to the hangar session and hooks up taps and the
 * tutorial, and OnStart begins to follow leader changes. The tutorial decides whether the
 * container is active at all, while ShowLeader decides between avatar and placeholder within it.
 */
#include "leaders/avatar/SuperWorkerActor.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "leaders/CollectionCenter.h"
#include "leaders/avatar/SuperWorkerUI.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSequence.h"

ENGINE_REGISTER(SuperWorkerActor);
ENGINE_REGISTER(SuperWorkerActorContainer);

namespace {

TutorialSequence& MainTutorial() {
    return dynamic_cast<TutorialSequence&>(GameSession::Current()->Tutorial()->GetSequence(TutorialSequenceId::Main));
}

} // namespace

void SuperWorkerActor::DressAs(const std::string& leaderId) {
    // A leader id without an entry in `heads` throws std::out_of_range here, before the look has
    // changed.
    head->SetModel(heads.at(leaderId));
    const Engine::Texture* colors = SuperWorkerTextureDatabase::Instance().GetByName(leaderId);
    // Inactive limbs must be included, because ShowLeader dresses the actor before it activates
    // it.
    for (const auto& limb : GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        limb->SetTexture(colors);
    }
}

void SuperWorkerActor::Describe(Engine::Fields& fields) {
    fields("uiTemplate", uiTemplate);
    fields("dialogBoxPivot", dialogBoxPivot);
    fields("boostPivot", boostPivot);
    fields("container", container);
    fields("head", head);
    fields("heads", heads);
}

void SuperWorkerActorContainer::Describe(Engine::Fields& fields) {
    WorldClickable::Describe(fields);
    fields("placeholderActor", placeholderActor);
    fields("actor", actor);
}

void SuperWorkerActorContainer::OnCreate() {
    WorldClickable::OnCreate();
    // SuperWorkerBoostButtonUI reads the actor's boost pivot from the session in its own OnCreate,
    // so the actor has to be set by then.
    SpaceCenterSession::Current()->SetSuperWorkerActor(actor);
    OnClick.Add(this, [] { GameSession::Current()->CollectionCenter()->Open(); });
    MainTutorial().OnSequenceAdvance.Add(this, &SuperWorkerActorContainer::EvaluateAvailability);
    // The event reports only later advances, so the present step is evaluated once by hand.
    EvaluateAvailability();
}

void SuperWorkerActorContainer::OnStart() {
    SpaceCenterSession& hangar = *SpaceCenterSession::Current();
    hangar.OnSuperWorkerChanged.Add(this, &SuperWorkerActorContainer::ShowLeader);
    ShowLeader(hangar.SuperWorker());
}

void SuperWorkerActorContainer::EvaluateAvailability() {
    constexpr TutorialStepId introduction = TutorialStepId::NewLeaderUnlocked;
    const TutorialSequence& tutorial = MainTutorial();
    // While the step is in progress, substep 0 still hides the container and substep 1 shows it.
    SetActive(tutorial.IsStepComplete(introduction) ||
              (tutorial.IsStepInProgress(introduction) && tutorial.CurrentSubstep() > 0));
}

void SuperWorkerActorContainer::ShowLeader(const SuperWorker& leader) {
    if (!leader.IsDefault()) {
        actor->DressAs(leader.Id());
    }
    placeholderActor->SetActive(leader.IsDefault());
    actor->SetActive(!leader.IsDefault());
}
