/*
 * Registers the reward databases, names their fields and holds the two lookups that are more than
 * a plain search of a map. One picks a mission icon by difficulty, the other draws a random
 * prototype for the actor that brings a reward.
 */
#include "gamedata/databases/RewardDatabases.h"

#include "engine/ui/Sprite.h"
#include "foundation/Collections.h"

ENGINE_REGISTER(LootBoxObjectDatabase);
ENGINE_REGISTER(DailyMissionIconDatabase);
ENGINE_REGISTER(RandomRewardPortraitDatabase);
ENGINE_REGISTER(RandomRewardActorTemplateDatabase);

void LootBoxObjectDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("lootBoxTemplate", lootBoxTemplate);
    fields("icon", icon);
}

void LootBoxObjectDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void DailyMissionIconDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("easyIcon", easyIcon);
    fields("mediumIcon", mediumIcon);
    fields("hardIcon", hardIcon);
    fields("veryHardIcon", veryHardIcon);
}

void DailyMissionIconDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void RandomRewardPortraitDatabase::Describe(Engine::Fields& fields) {
    fields("actors", actors);
}

void RandomRewardActorTemplateDatabase::Describe(Engine::Fields& fields) {
    fields("actors", actors);
}

const Engine::Sprite* DailyMissionIconDatabaseEntry::GetByDifficulty(DailyMissionDifficulty difficulty) const {
    switch (difficulty) {
    case DailyMissionDifficulty::Easy: return easyIcon;
    case DailyMissionDifficulty::Medium: return mediumIcon;
    case DailyMissionDifficulty::Hard: return hardIcon;
    case DailyMissionDifficulty::VeryHard: return veryHardIcon;
    }
    // Reached for a value outside the four cases. Easy is 1, so a zero-initialised difficulty
    // lands here and gives null.
    return nullptr;
}

Engine::Prototype<> RandomRewardActorTemplateDatabase::GetTemplate(RandomRewardActorType actorType) const {
    // The call to at throws for an unlisted type before anything is drawn. The prototype is
    // returned by value, so the caller holds no reference into the list.
    return EnumerableExtensions::Random(actors.at(actorType));
}
