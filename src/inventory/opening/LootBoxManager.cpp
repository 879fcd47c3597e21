/*
 * Loads the box scene on top of the running game, plays the prizes in it and puts the HUD and
 * hangar back afterwards. OpenLootBox() goes through LoadAndPlay(), which records the manager in
 * the static instance that IsOpen() and CloseLootBoxScene() rely on; OpenLootBoxScene() plays
 * without recording it. In both cases Play() hooks this manager to the opening manager's events,
 * and the last of these leads to EndScene().
 */
#include "inventory/opening/LootBoxManager.h"

#include "app/GameSession.h"
#include "app/SceneUtils.h"
#include "app/SpaceCenterSession.h"
#include "engine/scene/Scenes.h"
#include "inventory/lootboxes/LootBox.h"
#include "inventory/opening/LootBoxOpeningManager.h"
#include "missions/screens/RocketUI.h"
#include "tutorial/TutorialManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/transitions/SceneTransitionsUI.h"

ENGINE_REGISTER(LootBoxManager);

namespace {

/// Requests that come while the scene is on its way share its load, so that there is never a second copy.
std::shared_ptr<Engine::SceneLoad> LoadSceneOnce() {
    // Holds no ownership: the load is kept alive by the routines that wait for it, and once they
    // let go the next request starts afresh.
    static std::weak_ptr<Engine::SceneLoad> latest;
    auto load = latest.lock();
    // A finished load belongs to an earlier opening, so a later box needs a new one.
    if (!load || load->IsDone()) {
        latest = load = Engine::Scenes::Load(LootBoxManager::SceneName, Engine::LoadMode::Additive);
    }
    return load;
}

void ReportSecondOpening(std::string_view when, std::string_view lootBoxId, const RewardMap& rewards) {
    Engine::Log::Error("Multiple attempts to open lootbox scene{}. LootBoxId: {}, RewardsCount: {}", when, lootBoxId,
                       rewards.size());
}

/// Until then the tutorial shows the HUD piece by piece, and a chest must leave the pieces as it found them.
bool HasTutorialHandedOverHud() {
    return GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Main, TutorialStepId::UseBattery);
}

Engine::Routine LoadSceneAndPlay(std::string lootBoxId, RewardMap rewards) {
    CloseableUIManager::Current()->SetHandleBackButton(false);
    co_await SceneUtils::LoadSceneAsync(LootBoxManager::SceneName, nullptr, Engine::LoadMode::Additive);
    // Play() has put the box in place by the time it returns, so the fade below comes after that.
    LootBoxManager::OfLoadedScene().Play(lootBoxId, std::move(rewards));
    GameSession::Current()->SceneTransition()->FadeOut();
}

void SetHangarVisible(bool visible) {
    const SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    spaceCenter.CameraManager()->SetRocketUICameraEnabled(visible);
    spaceCenter.RocketUI()->SetActive(visible);
    GameSession::Current()->FeedbackManager()->SetParticlesActive(visible);
}

} // namespace

void LootBoxManager::OpenLootBox(const LootBox& lootBox) {
    const std::string lootBoxId = lootBox.Data().ReferenceItemId();
    OpenLootBox(lootBoxId, lootBox.OpenLootBox());
}

void LootBoxManager::OpenLootBox(std::string_view lootBoxId, RewardMap rewards, std::string title) {
    GameSession& session = *GameSession::Current();
    session.PersistentUI()->SetActive(false);
    session.SceneTransition()->FadeOut();
    // Catches a box that is already on show; LoadAndPlay() catches requests that overlap while the
    // scene loads. The HUD stays hidden on this return, because EndScene() of the running opening
    // brings it back.
    if (IsOpen()) {
        ReportSecondOpening("", lootBoxId, rewards);
        return;
    }
    // The id is copied into a string because the routine outlives this call, and the view may not.
    session.StartCoroutine(LoadAndPlay(std::string(lootBoxId), std::move(rewards), std::move(title)));
}

Engine::RoutineHandle LootBoxManager::OpenLootBoxScene(std::string lootBoxId, RewardMap rewards) {
    return GameSession::Current()->StartCoroutine(LoadSceneAndPlay(std::move(lootBoxId), std::move(rewards)));
}

Engine::Routine LootBoxManager::LoadAndPlay(std::string lootBoxId, RewardMap rewards, std::string title) {
    co_await Engine::Until([load = LoadSceneOnce()] { return load->IsDone(); });
    // If two requests wait for the same load, the first to resume sets the instance and plays; the
    // second ends here. Its prizes are just not shown, as they were granted before.
    if (IsOpen()) {
        ReportSecondOpening(" after scene load", lootBoxId, rewards);
        co_return;
    }
    instance = OfLoadedScene();
    instance->Play(lootBoxId, std::move(rewards), title);
    GameSession::Current()->SceneTransition()->FadeOut();
}

void LootBoxManager::CloseLootBoxScene() {
    if (instance) {
        instance->EndScene();
    }
}

LootBoxManager& LootBoxManager::OfLoadedScene() {
    return *Engine::Scenes::Find(SceneName)->GetInChildren<LootBoxManager>();
}

void LootBoxManager::Play(const std::string& lootBoxId, RewardMap rewards, const std::string& title) {
    // Has to be found before RemoveListeners(), which uses it without a check. Removing first
    // keeps a repeated Play() from doubling the handlers.
    openingManager = GetInChildren<LootBoxOpeningManager>();
    RemoveListeners();
    // The handlers go on before the opening manager's Play(), which raises OnSceneStart during the
    // call itself; added later, they would miss it.
    openingManager->OnSceneStart.Add(this, [this] { StartScene(SceneName, true); });
    openingManager->OnPrizeOverview.Add(this, [] { OnPrizeOverview.Raise(); });
    openingManager->OnSceneEnd.Add(this, &LootBoxManager::EndScene);
    openingManager->Play(lootBoxId, std::move(rewards), title);
}

void LootBoxManager::RemoveListeners() {
    openingManager->OnSceneStart.RemoveAll(this);
    openingManager->OnPrizeOverview.RemoveAll(this);
    openingManager->OnSceneEnd.RemoveAll(this);
}

void LootBoxManager::EndScene() {
    // With the handlers gone, further taps on the overview cannot end the scene a second time.
    RemoveListeners();
    instance = nullptr;
    // The session may already be gone when the scene ends, and then there is no HUD to show.
    if (const auto session = GameSession::Current()) {
        session->PersistentUI()->SetActive(true);
    }
    StandaloneSceneManager::EndScene();
}

void LootBoxManager::DisableElements() {
    PersistentUI& hud = *GameSession::Current()->PersistentUI();
    if (const auto tab = hud.CommandTableUI()->ActiveTab()) {
        tab->OnDeselect();
    }
    // The scene hides the whole HUD in any case.
    if (HasTutorialHandedOverHud()) {
        hud.DisableAll();
    }
    SetHangarVisible(false);
}

void LootBoxManager::RestoreElements() {
    // Same condition as in DisableElements(): before the handover EnableAll() would reveal pieces
    // that the tutorial has yet to introduce.
    if (HasTutorialHandedOverHud()) {
        GameSession::Current()->PersistentUI()->EnableAll();
    }
    SetHangarVisible(true);
}
