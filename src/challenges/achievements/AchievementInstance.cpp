/*
 * Ties an achievement's definition to its id on the games service, looked up once at construction
 * and used for the report.
 */
#include "challenges/achievements/AchievementInstance.h"

#include "accounts/games/SocialAchievementManager.h"
#include "engine/scene/Registry.h"

ENGINE_REGISTER(AchievementIdDatabase);

PlatformAchievementId AchievementIdDatabase::GetById(AchievementId id) const {
    // The second id is the enum's number as text, so renumbering AchievementId would change it.
    return {RequireEntry(androidIds, id), std::to_string(static_cast<int>(id))};
}

void AchievementIdDatabase::Describe(Engine::Fields& fields) {
    fields("androidIds", androidIds);
}

// Keeps the definition's address, not a copy, so the definition must outlive the instance.
AchievementInstance::AchievementInstance(const ::Achievement& definition)
    : achievement(&definition), platformId(AchievementIdDatabase::Instance().GetById(definition.id).Id()) {}

void AchievementInstance::CompleteAchievement() const {
    constexpr double percentDone = 100;
    SocialAchievementManager::AdvanceAchievementProgress(platformId, percentDone, nullptr);
}
