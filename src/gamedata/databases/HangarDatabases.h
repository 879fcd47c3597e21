/*
 * Maps hangars, research items and artifact resources to the sprites, textures, colours and
 * prototypes that show them. The databases share one shape: a private KeyedEntries map, a Describe
 * that exposes it and a const getter that searches it. Most getters use RequireEntry and so treat
 * a missing key as an error, while the research icons treat it as a normal case.
 */
#pragma once

#include "engine/scene/Template.h"
#include "foundation/HangarId.h"
#include "foundation/data/ResourcesDatabase.h"
#include "gamedata/databases/KeyedEntries.h"
#include "gamedata/ids/ArtifactResource.h"
#include "gamedata/ids/ResearchId.h"

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

// How hangars, their research and their resources look. Unless it says otherwise, a lookup of a key that the asset
// lacks throws InvalidOperation.

struct HangarBackgroundDatabaseEntry {
    // Stays null until it is filled in, and GetById does not check it, so a listed hangar can
    // still come without a picture.
    const Engine::Sprite* background = nullptr;
    Engine::Color backgroundColor;

    void Describe(Engine::Fields& fields);
};

class HangarBackgroundDatabase final : public ResourcesDatabase<HangarBackgroundDatabase> {
public:
    // Returns the entry inside the map, not a copy, so the reference is good only as long as the
    // database is.
    const HangarBackgroundDatabaseEntry& GetById(HangarId hangar) const { return RequireEntry(database, hangar); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<HangarId, HangarBackgroundDatabaseEntry> database;
};

/// The planets of the results screen.
class PlanetObjectDatabase final : public ResourcesDatabase<PlanetObjectDatabase> {
public:
    const Engine::Prototype<>& GetPlanetTemplate(HangarId planetId) const { return RequireEntry(planets, planetId); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<HangarId, Engine::Prototype<>> planets;
};

// The one database here whose lookup tests for the key before reading it. A missing research and
// one listed with a null sprite therefore look the same to the caller.
class HangarResearchIconDatabase final : public ResourcesDatabase<HangarResearchIconDatabase> {
public:
    /// Null for a research without an icon.
    const Engine::Sprite* GetById(ResearchId id) const { return database.contains(id) ? database.at(id) : nullptr; }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<ResearchId, const Engine::Sprite*> database;
};

class ArtifactResourceIconDatabase final : public ResourcesDatabase<ArtifactResourceIconDatabase> {
public:
    const Engine::Sprite* GetIcon(ArtifactResource resource) const { return RequireEntry(actors, resource); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<ArtifactResource, const Engine::Sprite*> actors;
};

// Keyed like the icons and the payload textures but held in a map of its own. A new
// ArtifactResource needs an entry in all three, or the lookup that lacks it throws.
class ArtifactResourceFillBarDatabase final : public ResourcesDatabase<ArtifactResourceFillBarDatabase> {
public:
    const Engine::Sprite* GetFillBarSprite(ArtifactResource resource) const { return RequireEntry(fillBars, resource); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<ArtifactResource, const Engine::Sprite*> fillBars;
};

/// What a rocket's payload is painted with.
class PayloadTextureDatabase final : public ResourcesDatabase<PayloadTextureDatabase> {
public:
    const Engine::Texture* GetByResource(ArtifactResource resource) const { return RequireEntry(database, resource); }
    // Takes no resource and cannot throw; it is null if the field was never filled.
    const Engine::Texture* UnderConstructionTexture() const { return underConstructionTexture; }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<ArtifactResource, const Engine::Texture*> database;
    const Engine::Texture* underConstructionTexture = nullptr;
};
