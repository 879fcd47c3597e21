#pragma once

#include "challenges/achievements/AvailableAchievements.h"
#include "foundation/data/ResourcesDatabase.h"
#include "gamedata/databases/KeyedEntries.h"

/// What the games services call an achievement.
struct PlatformAchievementId {
    const std::string& Id() const { return androidId; }

    std::string androidId;
    std::string iOSId;
};

/// The ids that the games service has assigned, which differ from one developer account to the next.
class AchievementIdDatabase final : public ResourcesDatabase<AchievementIdDatabase> {
public:
    /// Throws InvalidOperation for an achievement that is not listed.
    PlatformAchievementId GetById(AchievementId id) const;

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<AchievementId, std::string> androidIds;
};

/// An achievement together with its id on the games service.
class AchievementInstance {
public:
    explicit AchievementInstance(const ::Achievement& definition);

    AchievementId Id() const { return achievement->id; }
    bool IsHidden() const { return achievement->isHidden; }
    const ::Achievement& Achievement() const { return *achievement; }
    const std::string& PlatformAchievementId() const { return platformId; }

    /// Reports it as earned. While the player is signed out the report is dropped; the next run makes up for it.
    void CompleteAchievement() const;

private:
    const ::Achievement* achievement;
    std::string platformId;
};
