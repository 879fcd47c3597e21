/*
 * Ties the dog's visits to its boost. activeBoost mirrors the dog's entry in IncomeBoostManager's
 * list: boosts are started and extended there, and the pointer is looked up again afterwards. The
 * state machine, updated on each Tick, turns its changes into spawn and despawn events. Setup must
 * have stored the model before ApplyBoost or IsFreeInteraction, which read it unchecked.
 */
#include "boosts/instant/InstantBoostManager.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "boosts/instant/InstantBoostModel.h"
#include "boosts/instant/InstantBoostStates.h"
#include "research/ResearchInfo.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdManager.h"
#include "ui/world/WorldInteractableActor.h"

ENGINE_REGISTER(InstantBoostManager);

namespace {

// Returns the list's own shared entry, or null if no boost has the dog's id. HandleBoostExpired
// relies on this when it compares pointers.
std::shared_ptr<IncomeBoostActivation> GetActiveBoost() {
    const auto& boosts = IncomeBoostManager::Current().ActiveIncomeBoosts();
    const auto found = std::ranges::find(boosts, IncomeBoostCatalog::LaikaBoost, &IncomeBoostActivation::id);
    return found != boosts.end() ? *found : nullptr;
}

} // namespace

InstantBoostManager& InstantBoostManager::Current() {
    return *GameSession::Current()->InstantBoostManager();
}

void InstantBoostManager::Describe(Engine::Fields& fields) {
    fields("instantBoostActorInstanceTemplate", instantBoostActorInstanceTemplate);
}

void InstantBoostManager::OnCreate() {
    IncomeBoostManager::Current().OnBoostExpired.Add(this, &InstantBoostManager::HandleBoostExpired);
    AdManager::OnAdStart.Add(this, &InstantBoostManager::OnAdStart);
    AdManager::OnAdFinish.Add(this, &InstantBoostManager::OnAdFinish);
    // Must come before the delay is worked out, as TimeLeft reads activeBoost. With a start delay
    // of 60 seconds and a boost that has 45 left, the first cooldown lasts 105; without a boost it
    // lasts 60.
    activeBoost = GetActiveBoost();

    const float delay =
        RemoteSettings::InstantBoost::StartDelay.Value() + static_cast<float>(TimeLeft().TotalSeconds());
    stateMachine.emplace(std::make_shared<InstantBoostCooldownState>(delay));
    stateMachine->OnStateChange.Add(this, &InstantBoostManager::OnStateChange);
}

float InstantBoostManager::ActiveMultiplier() const {
    return activeBoost ? activeBoost->multiplier : 1;
}

Engine::TimeSpan InstantBoostManager::TimeLeft() const {
    return activeBoost ? activeBoost->TimeLeft() : Engine::TimeSpan{};
}

float InstantBoostManager::Duration() const {
    return RemoteSettings::InstantBoost::RewardDuration.Value() +
           GameSession::Current()->GlobalResearches().SpaceDogTimerModifier();
}

// Research is added, not multiplied: a reward of 10 with a modifier of 2 gives 12.
float InstantBoostManager::Multiplier() const {
    return RemoteSettings::InstantBoost::RewardMultiplier.Value() +
           GameSession::Current()->GlobalResearches().SpaceDogValueModifier();
}

bool InstantBoostManager::IsFreeInteraction() const {
    return model->totalInteractionCount == 0;
}

void InstantBoostManager::ApplyBoost() {
    ++model->totalInteractionCount;
    if (activeBoost) {
        // Adds only what is missing from a full duration. With a duration of 60 seconds and 20
        // left, it adds 40.
        IncomeBoostManager::Current().IncreaseBoostDuration(*activeBoost, Duration() - TimeLeft().TotalSeconds());
    } else {
        CreateAndApplyBoost(Duration());
    }
}

void InstantBoostManager::CreateAndApplyBoost(float duration) {
    IncomeBoostManager::Current().ActivateGlobalBoost(IncomeBoostCatalog::LaikaBoost, Multiplier(), duration);
    // The pointer is set before the event, because listeners such as InstantBoostFeedback ask
    // IsActive at once.
    activeBoost = GetActiveBoost();
    OnBoostStart.Raise();
}

void InstantBoostManager::ForceVisit() {
    stateMachine->CurrentState()->OnStateChangeRequest.Raise(std::make_shared<InstantBoostActiveState>());
}

void InstantBoostManager::OnStateChange(State& state) {
    if (const auto* visit = dynamic_cast<InstantBoostActiveState*>(&state)) {
        OnInstantBoostActorSpawn.Raise(*visit->Actor()->ActorInstance());
    } else {
        OnInstantBoostActorDespawn.Raise();
    }
}

// The event doesn't say which boost expired, so it may concern another one. The dog's is over once
// the lookup no longer finds the same entry. The pointer is cleared before the event for the
// listeners' sake.
void InstantBoostManager::HandleBoostExpired() {
    if (activeBoost && activeBoost != GetActiveBoost()) {
        activeBoost = nullptr;
        OnBoostExpire.Raise();
    }
}

void InstantBoostManager::OnAdStart() {
    adStartTime = IsActive() ? std::optional(Engine::DateTime::UtcNow()) : std::nullopt;
}

void InstantBoostManager::OnAdFinish() {
    // Taking the start time out of the member means that one video is credited only once, and a
    // video that began without a boost is not credited.
    const std::optional<Engine::DateTime> start = std::exchange(adStartTime, std::nullopt);
    if (!start) {
        return;
    }
    // The wall clock can be set back during a video, hence the floor of zero.
    const double timeWatchingAd = std::max((Engine::DateTime::UtcNow() - *start).TotalSeconds(), 0.0);
    if (activeBoost) {
        IncomeBoostManager::Current().IncreaseBoostDuration(*activeBoost, timeWatchingAd);
    } else {
        // The boost ran out during the video. After a video of 30 seconds, a new boost of 30
        // seconds makes up for it.
        CreateAndApplyBoost(static_cast<float>(timeWatchingAd));
    }
}
