#pragma once

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/pools/ObjectPool.h"
#include "gamedata/databases/KeyedEntries.h"
#include "gamedata/ids/WorkerBodyType.h"
#include "gamedata/ids/WorkerBoostEffect.h"

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

// How leaders and their crews look. Pictures are listed under the id of the leader or the crew member.

class SuperWorkerPortraitDatabase final : public ResourcesDatabase<SuperWorkerPortraitDatabase> {
public:
    /// Both throw InvalidOperation for a leader without one.
    const Engine::Sprite* GetSmallPortrait(std::string_view id) const { return RequireEntry(smallPortraits, id); }
    const Engine::Sprite* GetBigPortrait(std::string_view id) const { return RequireEntry(bigPortraits, id); }
    /// Stands for cards of several leaders.
    const Engine::Sprite* BundleIcon() const { return bundleIcon; }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<std::string, const Engine::Sprite*> smallPortraits;
    KeyedEntries<std::string, const Engine::Sprite*> bigPortraits;
    const Engine::Sprite* bundleIcon = nullptr;
};

class SuperWorkerTextureDatabase final : public ResourcesDatabase<SuperWorkerTextureDatabase> {
public:
    /// Null for an unknown name.
    const Engine::Texture* GetByName(std::string_view name) const;

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<std::string, const Engine::Texture*> database;
};

class WorkerPortraitSpriteDatabase final : public ResourcesDatabase<WorkerPortraitSpriteDatabase> {
public:
    /// Null for an unknown name.
    const Engine::Sprite* GetByName(std::string_view name) const;

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<std::string, const Engine::Sprite*> database;
};

class WorkerTextureDatabase final : public ResourcesDatabase<WorkerTextureDatabase> {
public:
    /// Throws InvalidOperation for an unknown name.
    const Engine::Texture* GetByName(std::string_view name) const { return RequireEntry(database, name); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<std::string, const Engine::Texture*> database;
};

/// Where each look lies in a sheet that holds a grid of them.
class WorkerSpriteCoordinateTranslator final : public Engine::Asset {
public:
    /// Throws InvalidOperation for an unknown name.
    Engine::Vec2i GetCoordinate(std::string_view textureId) const { return RequireEntry(coordinates, textureId); }
    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<std::string, Engine::Vec2i> coordinates;
};

class WorkerTemplateDatabase final : public ResourcesDatabase<WorkerTemplateDatabase> {
public:
    /// Throws InvalidOperation for a body type without one.
    const Engine::Prototype<PoolableObject>& GetByType(WorkerBodyType type) const {
        return RequireEntry(database, type);
    }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<WorkerBodyType, Engine::Prototype<PoolableObject>> database;
};

struct BoostIconSprite {
    const Engine::Sprite* sprite = nullptr;
    const Engine::Sprite* boostedSprite = nullptr;

    void Describe(Engine::Fields& fields);
};

class WorkerBoostIconDatabase final : public ResourcesDatabase<WorkerBoostIconDatabase> {
public:
    /// Both warn and give null for an effect without one.
    const Engine::Sprite* GetIcon(WorkerBoostEffect effect) const { return Find(effect, &BoostIconSprite::sprite); }
    const Engine::Sprite* GetBoostedIcon(WorkerBoostEffect effect) const {
        return Find(effect, &BoostIconSprite::boostedSprite);
    }

    void Describe(Engine::Fields& fields) override;

private:
    const Engine::Sprite* Find(WorkerBoostEffect effect, const Engine::Sprite* BoostIconSprite::* look) const;

    KeyedEntries<WorkerBoostEffect, BoostIconSprite> icons;
};
