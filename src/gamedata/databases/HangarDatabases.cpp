/*
 * Registers the hangar databases with the engine and names the fields that make up each of them. A
 * database describes its map as one field; the background entry is a struct, so it has a Describe
 * of its own and needs no registration.
 */
#include "gamedata/databases/HangarDatabases.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER(HangarBackgroundDatabase);
ENGINE_REGISTER(PlanetObjectDatabase);
ENGINE_REGISTER(HangarResearchIconDatabase);
ENGINE_REGISTER(ArtifactResourceIconDatabase);
ENGINE_REGISTER(ArtifactResourceFillBarDatabase);
ENGINE_REGISTER(PayloadTextureDatabase);

void HangarBackgroundDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("backgroundColor", backgroundColor);
}

void HangarBackgroundDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void PlanetObjectDatabase::Describe(Engine::Fields& fields) {
    // The quoted name is separate from the member's name, so renaming one does not rename the
    // other.
    fields("planets", planets);
}

void HangarResearchIconDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void ArtifactResourceIconDatabase::Describe(Engine::Fields& fields) {
    fields("actors", actors);
}

void ArtifactResourceFillBarDatabase::Describe(Engine::Fields& fields) {
    fields("fillBars", fillBars);
}

void PayloadTextureDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
    // Described beside the map because it belongs to no resource.
    fields("underConstructionTexture", underConstructionTexture);
}
