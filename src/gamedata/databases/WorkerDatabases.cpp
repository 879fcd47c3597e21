/*
 * Registers the databases for leaders and crews, names their fields and defines the lookups that
 * answer with null instead of throwing. These go through FindEntry, which returns a pointer to the
 * stored value. As that value is often a pointer itself, a result has to be unwrapped in two
 * steps.
 */
#include "gamedata/databases/WorkerDatabases.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER(SuperWorkerPortraitDatabase);
ENGINE_REGISTER(SuperWorkerTextureDatabase);
ENGINE_REGISTER(WorkerPortraitSpriteDatabase);
ENGINE_REGISTER(WorkerTextureDatabase);
ENGINE_REGISTER(WorkerSpriteCoordinateTranslator);
ENGINE_REGISTER(WorkerTemplateDatabase);
ENGINE_REGISTER(WorkerBoostIconDatabase);

void SuperWorkerPortraitDatabase::Describe(Engine::Fields& fields) {
    fields("smallPortraits", smallPortraits);
    fields("bigPortraits", bigPortraits);
    fields("bundleIcon", bundleIcon);
}

void SuperWorkerTextureDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void WorkerPortraitSpriteDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void WorkerTextureDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void WorkerSpriteCoordinateTranslator::Describe(Engine::Fields& fields) {
    // The field is called "entries" although the member is coordinates; the quoted name is the one
    // that the data uses.
    fields("entries", coordinates);
}

void WorkerTemplateDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void BoostIconSprite::Describe(Engine::Fields& fields) {
    fields("sprite", sprite);
    // Where this look stays null, GetBoostedIcon logs a warning and returns null, even though
    // GetIcon works for the same effect.
    fields.Optional("boostedSprite", boostedSprite);
}

void WorkerBoostIconDatabase::Describe(Engine::Fields& fields) {
    fields("icons", icons);
}

const Engine::Texture* SuperWorkerTextureDatabase::GetByName(std::string_view name) const {
    const auto* texture = FindEntry(database, name);
    // FindEntry yields a pointer to the stored texture pointer, so it is tested before it is
    // dereferenced.
    return texture ? *texture : nullptr;
}

const Engine::Sprite* WorkerPortraitSpriteDatabase::GetByName(std::string_view name) const {
    const auto* portrait = FindEntry(database, name);
    return portrait ? *portrait : nullptr;
}

// Serves both GetIcon and GetBoostedIcon: look is a pointer to the member of BoostIconSprite that
// the caller wants, so one search and one warning cover both.
const Engine::Sprite* WorkerBoostIconDatabase::Find(WorkerBoostEffect effect,
                                                    const Engine::Sprite* BoostIconSprite::* look) const {
    const BoostIconSprite* entry = FindEntry(icons, effect);
    const Engine::Sprite* icon = entry ? entry->*look : nullptr;
    // Catches two cases at once: the effect has no entry, or its entry has a null sprite for this
    // look.
    if (!icon) {
        Engine::Log::Warning("WorkerBoostIcon not found! Effect: {}", Engine::EnumName(effect));
    }
    return icon;
}
