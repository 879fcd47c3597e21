/*
 * Returns the stored GameInfo of a hangar, or builds one around its saved record and keeps it, so
 * that later calls share the same object.
 */
#include "production/hangar/GameInfoCache.h"

#include "app/GameSession.h"
#include "persistence/Persistence.h"
#include "production/hangar/GameInfo.h"

// Defaulted here, where GameInfo is a complete type, because the map's unique_ptr needs that to
// destroy its entries.
GameInfoCache::GameInfoCache() = default;
GameInfoCache::~GameInfoCache() = default;

Engine::Ref<GameInfo> GameInfoCache::Get(HangarId hangarId, bool skipMigration) {
    if (const auto found = cache.find(hangarId); found != cache.end()) {
        return found->second.get();
    }
    // Reached only when nothing is cached, so skipMigration has no effect on later calls for the
    // same hangar.
    GameInfoModel& model = Persistence::GetHangar(hangarId, skipMigration);
    if (!GameSession::Current()->CanTransitionToHangar(hangarId)) {
        // The refusal is not cached, so the next call asks again and succeeds once the hangar is
        // unlocked.
        return nullptr;
    }
    return cache.emplace(hangarId, std::make_unique<GameInfo>(model)).first->second.get();
}
