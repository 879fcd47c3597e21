/*
 * Builds the rocket for a tower size and keeps its look in step with the mission. Setup
 * instantiates it, subscribes to the mission and applies the current state once; afterwards events
 * drive EvaluateProgress, EvaluatePayload and StartFueling. The last ratio shown, the completion
 * flag and the waiting flag together decide in ShowIfBuilt whether the object is active.
 */
#include "missions/rockets/RocketManager.h"

#include "app/SpaceCenterSession.h"
#include "missions/MissionManager.h"
#include "missions/rockets/PayloadPart.h"
#include "missions/rockets/Rocket.h"
#include "missions/rockets/RocketSave.h"

ENGINE_REGISTER(RocketManager);

namespace {

/// Smaller advances are not worth measuring the rocket again.
constexpr float MinimumShownAdvance = 0.02f;
constexpr float CompleteTolerance = 1e-6f;

bool IsBuilding(const MainObjectiveState& state) {
    return state.State() == ObjectiveStateEnum::RocketBuildObjectiveState;
}

} // namespace

Engine::Ref<Rocket> RocketPartFactory::Instantiate(int height, Engine::SceneObject& parent) const {
    // The list starts at the smallest size, so height 2 takes entry 0 and height 5 entry 3. A
    // height beyond the list makes at() throw.
    return rockets.at(static_cast<std::size_t>(height - RocketManager::MinimumRocketSize)).Instantiate(&parent);
}

void RocketManager::Describe(Engine::Fields& fields) {
    fields("rocketFactory", rocketFactory);
}

void RocketManager::Setup(int targetHeight, RocketSave& save, ArtifactResource payload) {
    const int size = std::max(targetHeight, MinimumRocketSize);
    save.PrepareFor(size);
    rocket = rocketFactory.Instantiate(size, Object());
    rocket->Payload()->Setup(payload);

    mission = SpaceCenterSession::Current()->Mission();
    currentState = mission->CurrentState().get();
    AddListeners();

    // In the fuel phase the finished rocket is shown directly, and the build objective below is
    // not read.
    if (mission->IsFuelPhase()) {
        StartFueling();
        return;
    }
    EvaluatePayload();
    const Objective& progress = *currentState->CurrentSubObjectiveState()->CurrentObjective();
    EvaluateProgress(progress.current, progress.goal, false);
}

void RocketManager::PrepareToLaunchRocket() {
    rocket->PrepareRocket();
}

Engine::Ref<PayloadPart> RocketManager::Payload() const {
    return rocket->Payload();
}

void RocketManager::AddListeners() {
    mission->OnObjectiveStart.Add(this, &RocketManager::UpdateCurrentState);
    mission->OnSubObjectiveStart.Add(this, &RocketManager::HandleSubObjectiveStart);
    currentState->OnUpdateProgress.Add(this,
                                       [this](Number current, Number goal) { EvaluateProgress(current, goal, true); });
}

void RocketManager::RemoveListeners() {
    mission->OnObjectiveStart.RemoveAll(this);
    mission->OnSubObjectiveStart.RemoveAll(this);
}

void RocketManager::UpdateCurrentState(MainObjectiveState& state) {
    currentState = state;
    // Once building is over the rocket is complete, so later mission events have nothing left to
    // change.
    if (!IsBuilding(state)) {
        StartFueling();
        RemoveListeners();
    }
}

void RocketManager::HandleSubObjectiveStart() {
    if (mission->IsFuelPhase()) {
        StartFueling();
    } else {
        EvaluatePayload();
    }
}

void RocketManager::EvaluateProgress(Number current, Number goal, bool inProgress) {
    const float ratio = (current / goal).ToSingle();
    // Starting from minus infinity lets the first ratio through, even 0. After 0.50 is shown, 0.51
    // is skipped and 0.53 is applied; a ratio of 1 passes however small the last step was.
    if (ratio - previousDelta > MinimumShownAdvance || std::abs(ratio - 1) < CompleteTolerance) {
        rocket->SetProgresRatio(ratio, inProgress);
        previousDelta = ratio;
        ShowIfBuilt();
    }
}

void RocketManager::EvaluatePayload() const {
    Payload()->SetPreviewActive(!IsBuilding(*currentState),
                                !IsPayloadState(currentState->CurrentSubObjectiveStateEnum()));
}

void RocketManager::StartFueling() {
    EvaluateProgress(Number::One, Number::One, false);
    EvaluatePayload();
    // Several events can lead here, so the exchange starts the fuel particles on the first call
    // only.
    if (!std::exchange(isComplete, true)) {
        rocket->StartFuelParticles();
    }
    ShowIfBuilt();
}

void RocketManager::SetAwaitingTower(bool awaiting) {
    awaitingTower = awaiting;
    ShowIfBuilt();
}

void RocketManager::ShowIfBuilt() {
    // A waiting rocket at ratio 0 stays hidden; any shown progress, completion or arrival at the
    // tower reveals it.
    Object().SetActive(!awaitingTower || previousDelta > 0 || isComplete);
}
