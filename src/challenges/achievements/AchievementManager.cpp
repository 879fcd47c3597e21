/*
 * Makes an instance of each listed achievement and, once the player is connected, tests each one.
 * Those not earned yet get a trigger, which is kept in a map by id until it completes or Dispose
 * clears the map. Initialize either starts this at once or leaves it to a state change of the
 * games service.
 */
#include "challenges/achievements/AchievementManager.h"

#include "accounts/User.h"
#include "accounts/signin/DevicePlatformAuthHandler.h"
#include "app/ApplicationSession.h"
#include "challenges/achievements/AchievementEvent.h"

namespace {

Engine::Event<AuthState>& GamesServiceStateChange() {
    return ApplicationSession::User().AuthHandler().PlatformAuth().OnStateChange;
}

} // namespace

const Achievement& AchievementManager::GetAchievementById(AchievementId id) {
    const std::span<const Achievement> achievements = AvailableAchievements::Achievements();
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    if (found == achievements.end()) {
        throw Engine::InvalidOperation("There is no achievement " + Engine::EnumName(id));
    }
    return *found;
}

AchievementManager::AchievementManager() {
    for (const Achievement& achievement : AvailableAchievements::Achievements()) {
        activeAchievements.emplace_back(achievement);
    }
}

void AchievementManager::Initialize() {
    if (ApplicationSession::User().FirebaseAuthState() == AuthState::Connected) {
        DoInitialize(AuthState::Connected);
    } else {
        GamesServiceStateChange().Add(this, &AchievementManager::DoInitialize);
    }
}

void AchievementManager::Dispose() {
    GamesServiceStateChange().RemoveAll(this);
    achievementEventListeners.clear();
}

const AchievementInstance& AchievementManager::GetAchievementInstanceById(AchievementId id) const {
    // The result needs no check against the end: GetAchievementById throws for an unknown id, and
    // the constructor made an instance for each listed one.
    return *std::ranges::find(activeAchievements, GetAchievementById(id).id, &AchievementInstance::Id);
}

void AchievementManager::DoInitialize(AuthState state) {
    // Any other state leaves the subscription in place, so a later sign-in can still start the
    // tracking.
    if (state != AuthState::Connected) {
        return;
    }
    // Unsubscribing first keeps a second sign-in from testing everything again and replacing the
    // triggers.
    GamesServiceStateChange().RemoveAll(this);
    for (const AchievementInstance& instance : activeAchievements) {
        StartAchievementTracking(instance);
    }
}

void AchievementManager::StartAchievementTracking(const AchievementInstance& instance) {
    auto trigger = std::make_shared<AchievementEvent>(instance);
    // This first test runs before anything listens. An achievement that is earned already is
    // reported here, and its trigger goes away when the method returns, without entering the map.
    if (!trigger->EvaluateCompletion()) {
        trigger->AddListeners();
        trigger->OnAchievementComplete.Add(this, &AchievementManager::StopAchievementTracking);
        achievementEventListeners[instance.Id()] = std::move(trigger);
    }
}
