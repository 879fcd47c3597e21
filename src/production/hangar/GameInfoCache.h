#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"

#include <map>
#include <memory>

class GameInfo;

/// Hands out the one GameInfo of each unlocked hangar, building it on first use.
class GameInfoCache {
public:
    GameInfoCache();
    ~GameInfoCache();

    /// Null for a hangar that is still locked.
    Engine::Ref<GameInfo> Get(HangarId hangarId, bool skipMigration = true);

private:
    std::map<HangarId, std::unique_ptr<GameInfo>> cache;
};
