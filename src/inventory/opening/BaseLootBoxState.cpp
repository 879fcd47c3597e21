#include "inventory/opening/BaseLootBoxState.h"

#include "app/GameSession.h"
#include "app/SceneUtils.h"
#include "inventory/opening/LootBoxManager.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/transitions/SceneTransitionsUI.h"

namespace {

Engine::Routine LoadAndPlay(std::string lootBoxId, RewardMap rewards) {
    CloseableUIManager::Current()->SetHandleBackButton(false);
    co_await SceneUtils::LoadSceneAsync(LootBoxManager::SceneName, nullptr, Engine::LoadMode::Additive);
    LootBoxManager::OfLoadedScene().Play(lootBoxId, std::move(rewards));
    GameSession::Current()->SceneTransition()->FadeOut();
}

} // namespace

void BaseLootBoxState::OpenLootBoxScene(std::string lootBoxId, RewardMap rewards) {
    sceneLoading = GameSession::Current()->StartCoroutine(LoadAndPlay(std::move(lootBoxId), std::move(rewards)));
}
