/*
 * Starts the loot-box scene and keeps the routine's handle, from which IsSceneLoading() gets its
 * answer.
 */
#include "inventory/opening/BaseLootBoxState.h"

#include "inventory/opening/LootBoxManager.h"

void BaseLootBoxState::OpenLootBoxScene(std::string lootBoxId, RewardMap rewards) {
    sceneLoading = LootBoxManager::OpenLootBoxScene(std::move(lootBoxId), std::move(rewards));
}
