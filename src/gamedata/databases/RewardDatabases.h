/*
 * Maps loot boxes, daily missions and reward actors to their icons and prototypes. The loot-box
 * and mission lookups take a plain string, wrap it in the id type of their catalogue and return a
 * pointer to the entry, or null. The caller then reads the picture from that entry, which may
 * itself be null. Random rewards are keyed by actor type instead, with portraits and prototypes in
 * separate databases.
 */
#pragma once

#include "engine/scene/Template.h"
#include "foundation/data/ResourcesDatabase.h"
#include "gamedata/databases/KeyedEntries.h"
#include "gamedata/ids/CatalogIds.h"
#include "gamedata/ids/DailyMissionDifficulty.h"
#include "gamedata/ids/RandomRewardActorType.h"

namespace Engine {
class Sprite;
}

// How loot boxes, daily missions and random rewards look. Unless it says otherwise, a lookup of a key that the asset
// lacks gives null.

struct LootBoxObjectDatabaseEntry {
    /// What the loot-box scene opens.
    Engine::Prototype<> lootBoxTemplate;
    // Null by default, so a found entry does not guarantee an icon.
    const Engine::Sprite* icon = nullptr;

    void Describe(Engine::Fields& fields);
};

class LootBoxObjectDatabase final : public ResourcesDatabase<LootBoxObjectDatabase> {
public:
    const LootBoxObjectDatabaseEntry* GetById(const std::string& id) const {
        // The LootBoxId is built only for the search. The result points into the map and must not
        // outlive the database.
        return FindEntry(database, LootBoxId(id));
    }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<LootBoxId, LootBoxObjectDatabaseEntry> database;
};

struct DailyMissionIconDatabaseEntry {
    const Engine::Sprite* easyIcon = nullptr;
    const Engine::Sprite* mediumIcon = nullptr;
    const Engine::Sprite* hardIcon = nullptr;
    const Engine::Sprite* veryHardIcon = nullptr;

    // Gives null for a value that is none of the four difficulties.
    const Engine::Sprite* GetByDifficulty(DailyMissionDifficulty difficulty) const;

    void Describe(Engine::Fields& fields);
};

class DailyMissionIconDatabase final : public ResourcesDatabase<DailyMissionIconDatabase> {
public:
    const DailyMissionIconDatabaseEntry* GetById(const std::string& id) const {
        // DailyMissionId is a type of its own, so the key of another catalogue cannot be passed to
        // this map by mistake.
        return FindEntry(database, DailyMissionId(id));
    }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<DailyMissionId, DailyMissionIconDatabaseEntry> database;
};

class RandomRewardPortraitDatabase final : public ResourcesDatabase<RandomRewardPortraitDatabase> {
public:
    const Engine::Sprite* GetPortraitSprite(RandomRewardActorType actorType) const {
        // Testing with contains first keeps at from throwing, so an unlisted actor gives null.
        return actors.contains(actorType) ? actors.at(actorType) : nullptr;
    }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<RandomRewardActorType, const Engine::Sprite*> actors;
};

// Unlike the other lookups here, this one throws for an unlisted type, so an actor needs an entry
// before it can be asked for.
class RandomRewardActorTemplateDatabase final : public ResourcesDatabase<RandomRewardActorTemplateDatabase> {
public:
    /// One of the type's templates, at random. Throws std::out_of_range when it has none.
    Engine::Prototype<> GetTemplate(RandomRewardActorType actorType) const;

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<RandomRewardActorType, std::vector<Engine::Prototype<>>> actors;
};
