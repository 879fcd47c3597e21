/*
 * Runs the results screen of a launch from opening to collection. Setup hides the HUD, places the
 * camera, fills the panels and starts Display, which plays them in turn and only then listens for
 * the tap. A tap or Close leads to OnNextMissionClick, which settles the credits and then opens
 * the chest, if there is one. Each of these paths ends in GoToNextMission, which finishes the
 * mission and deactivates the screen, and OnDeactivate undoes what Setup changed.
 */
#include "missions/results/EndGameUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/ComponentExtensions.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/EndGameModel.h"
#include "missions/GameManager.h"
#include "missions/MissionManager.h"
#include "missions/results/EndGameItemRewardUI.h"
#include "missions/results/EndGamePlanetUI.h"
#include "missions/results/EndGameResourceRewardUI.h"
#include "missions/results/EndGameRewardSequenceUI.h"
#include "missions/results/EndGameUICamera.h"
#include "missions/screens/RocketUI.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "rewards/Rewards.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/effects/AnimatorExtensions.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/LocalizedText.h"
#include "ui/stack/CloseableUIManager.h"
#include "universe/UniverseMap.h"
#include "universe/screens/UniverseUI.h"

ENGINE_REGISTER(EndGameUI);

namespace {
constexpr const char* ANIMATE_START = "EndGameAnimationStart";
constexpr const char* ANIMATE_SHOW = "EndGameUIShow";
} // namespace

void EndGameUI::Describe(Engine::Fields& fields) {
    fields("endGameCameraTemplate", endGameCameraTemplate);
    fields("fullScreenButton", fullScreenButton);
    fields("collectHint", collectHint);
    fields("itemRewardUI", itemRewardUI);
    fields("hardCurrencyRewardUI", hardCurrencyRewardUI);
    fields("planetUI", planetUI);
    fields("resourceRewardUI", resourceRewardUI);
    fields("rewardSequenceUI", rewardSequenceUI);
}

void EndGameUI::Setup(int starCreditsEarned, bool endsMission) {
    GameSession& session = *GameSession::Current();
    realStarCreditsEarned = starCreditsEarned;
    // If the minimum were 5, earning 3 would show 5 and leave 2 to pay on collection, while
    // earning 8 would show 8 and leave nothing to pay.
    normalizedStarCreditsEarned =
        std::max(starCreditsEarned, RemoteSettings::Minigame::MinimumStarCreditsReward.Value());
    endMission = endsMission;
    isCollected = false;

    session.PersistentUI()->SetActive(false);
    SpaceCenterSession::Current()->RocketUI()->SetActive(false);
    // Records that the HUD and the rocket's UI are hidden, so that RestoreElements brings them
    // back once.
    disabledElements = true;
    SetupCamera();
    SetupPanels();

    // Removing first keeps a single subscription when Setup runs again while the screen is still
    // open.
    session.UniverseMap()->OnUniverseMapOpen.RemoveAll(this);
    session.UniverseMap()->OnUniverseMapOpen.Add(this, &EndGameUI::HandleUniverseMapOpen);
    SetActive(true);
    // Stays false until OnDeactivate, and is set before the stack receives this screen.
    canClose = false;
    session.PersistentUI()->CloseableUIManager()->Open(this);
    OnOpen.Raise();
    // Ends a presentation left from an earlier Setup, which would otherwise run alongside the new
    // one.
    StopAllRoutines();
    StartRoutine(Display());
}

void EndGameUI::SetupCamera() {
    // The camera is created on first use and kept under the session's object. Later calls only
    // place it again, which is how it follows a change between hangar and map.
    if (!endGameCamera) {
        endGameCamera = endGameCameraTemplate.Instantiate(&GameSession::Current()->SceneObject());
    }
    endGameCamera->Setup();
    endGameCamera->SetEndGameCameraEnabled(true);
    Get<Engine::Canvas>()->SetCamera(endGameCamera->Camera());
}

void EndGameUI::SetupPanels() {
    GameSession& session = *GameSession::Current();
    const GameInfo& launched = LaunchHangar();
    // Straight from the minigame the launch is not counted yet, nor is it while its results wait in another hangar;
    // once it is, the launching hangar's level has risen.
    const bool counted =
        !endMission && launched.CurrentObjective()->state != ObjectiveStateEnum::MissionEndObjectiveState;
    // With 12 launches on record and this one not yet among them, it is number 13 and the level
    // stands as it is. Once it is counted, it is number 12 and a real level of 4 is taken as 3,
    // the level it was launched at.
    const int launchNumber = session.TotalRocketsLaunched() + (counted ? 0 : 1);
    const int level = std::max(0, launched.RealLevel() - (counted ? 1 : 0));

    planetUI->Setup(launchNumber);
    // An empty id means that this launch brings no chest: the panel is hidden, Display skips it
    // and collecting goes straight to the next mission.
    lootBoxId = Rewards::GetLaunchReward(launchNumber, false);
    itemRewardUI->SetActive(lootBoxId.has_value());
    if (lootBoxId) {
        const CatalogItem& chest = CatalogDatabase::Instance().GetCatalogItem(*lootBoxId);
        itemRewardUI->Setup(chest.Sprite(), chest.LocalizedName());
    }
    hardCurrencyRewardUI->Setup(
        CurrencyDatabase::Instance().GetByType(CurrencyType::Hard).icon,
        LocalizedText("Main/generic_space_cash_amount")
            .Format("+" + NumberFormatter::ToSpacedThousandString(normalizedStarCreditsEarned)));
    resourceRewardUI->Setup(launched.HangarId(), level);
    // The track counts launches from 0, so launch 13 is passed as 12.
    rewardSequenceUI->Setup(std::max(0, launchNumber - 1), true);
}

GameInfo& EndGameUI::LaunchHangar() {
    GameSession& session = *GameSession::Current();
    const HangarId hangar = session.EndGameModel().LaunchHangar();
    // Falls back to the current hangar when the model names none or the cache has no entry for it.
    const auto launched = hangar == HangarId::Invalid ? nullptr : session.GameInfoCache().Get(hangar);
    return launched ? *launched : SpaceCenterSession::Current()->GameInfo();
}

Engine::Routine EndGameUI::Display() {
    const auto animator = Get<Engine::Animator>();
    // A tap does nothing while the panels play; the handler returns at the end of this routine.
    fullScreenButton->OnClick.RemoveAll(this);
    collectHint->SetActive(false);

    co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_START);
    co_await planetUI->AnimateShow();
    co_await AnimatorExtensions::PlayAndDisable(animator, ANIMATE_SHOW);
    co_await planetUI->AnimateProgress();
    if (lootBoxId) {
        co_await itemRewardUI->Animate();
    }
    co_await hardCurrencyRewardUI->Animate();
    if (resourceRewardUI->IsActiveSelf()) {
        co_await resourceRewardUI->Animate();
    }
    co_await rewardSequenceUI->Animate();

    OnPrizeDisplayComplete.Raise();
    collectHint->SetActive(true);
    fullScreenButton->OnClick.Add(this, &EndGameUI::OnNextMissionClick);
}

void EndGameUI::HandleUniverseMapOpen() {
    // Places the camera again, now that the map's camera is the view behind the results.
    SetupCamera();
    // Waits a frame, so that what the map shows while opening is hidden too.
    ComponentExtensions::DelayCall(*this, Engine::NextFrame(),
                                   [] { GameSession::Current()->UniverseMap()->UniverseUI()->SetActive(false); });
}

void EndGameUI::Close() {
    // A hidden screen must not collect, since collecting pays out and moves the mission on.
    if (IsActiveInHierarchy()) {
        OnNextMissionClick();
    }
}

void EndGameUI::OnNextMissionClick() {
    // Only the first call after a Setup gets through, so a second tap, or a Close after a tap,
    // cannot pay twice.
    if (std::exchange(isCollected, true)) {
        return;
    }
    // First, because opening the chest and ending the mission both save, and a restart must not offer the results
    // again.
    SettleStarCredits();
    if (lootBoxId) {
        OpenLootBox();
    } else {
        GoToNextMission();
    }
}

void EndGameUI::SettleStarCredits() {
    GameSession& session = *GameSession::Current();
    // The minigame has already paid the real amount, so only the difference goes to the wallet,
    // while analytics receives the full amount shown.
    session.Player().HardCurrencyWallet().Earn(normalizedStarCreditsEarned - realStarCreditsEarned,
                                               CurrencyEarnSource::Minigame);
    AnalyticsManager::HardCurrencyEarned(CurrencyEarnSource::Minigame, normalizedStarCreditsEarned);
    session.EndGameModel().SetCollectedRewards(true);
    session.EndGameModel().SetHardCurrencyEarned(0);
}

void EndGameUI::OpenLootBox() {
    // The launch's chest is the latest of its kind, unless the player opened it from the collection during the flight.
    const std::vector<LootBox> boxes = Inventory::Current().LootBoxes();
    const auto chest = std::ranges::find(boxes.rbegin(), boxes.rend(), *lootBoxId,
                                         [](const LootBox& box) { return box.Data().ReferenceItemId(); });
    // With no such chest left to open, the mission still has to move on.
    if (chest == boxes.rend()) {
        GoToNextMission();
        return;
    }
    // Stops the results from being drawn over the chest's scene; HandleLootBoxSceneExit switches
    // them on again.
    endGameCamera->SetEndGameCameraEnabled(false);
    try {
        LootBoxManager::OpenLootBox(*chest);
        // Subscribed only once opening has succeeded. If it throws, the handler is called directly
        // below, so the player is not left on a screen that has already been collected.
        LootBoxManager::OnSceneExit.Add(this, &EndGameUI::HandleLootBoxSceneExit);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to open Lootbox. LootBoxId: {}", *lootBoxId);
        Engine::Log::Exception("EndGameUI", error);
        HandleLootBoxSceneExit();
    }
}

void EndGameUI::HandleLootBoxSceneExit() {
    endGameCamera->SetEndGameCameraEnabled(true);
    // The event is static and outlives this screen, so the handler has to be taken off or it would
    // run for later chests too.
    LootBoxManager::OnSceneExit.RemoveAll(this);
    GoToNextMission();
}

void EndGameUI::GoToNextMission() {
    PlaySound(&SoundEffectsManager::ClosePopup);
    if (endMission) {
        SpaceCenterSession::Current()->Mission()->EndMission();
    } else {
        // These results came up in another hangar, or after a restart; there the new mission, which brings back what
        // the chest has hidden, began before them.
        SpaceCenterSession::Current()->GameManager()->EndMissionLeftBehind(LaunchHangar());
        GameSession::Current()->PersistentUI()->EnableAll();
    }
    // Comes last, because deactivation brings back the HUD and takes the screen off the stack,
    // which should follow the change of mission.
    SetActive(false);
}

void EndGameUI::OnDeactivate() {
    // Set before the stack is asked to close this screen further down, so CanClose already agrees
    // by then.
    canClose = true;
    // There is no camera yet if the screen is deactivated before its first Setup.
    if (endGameCamera) {
        endGameCamera->SetEndGameCameraEnabled(false);
    }
    // The whole session may be going down around this screen.
    if (const auto session = GameSession::Current(); session && !IsActiveSelf()) {
        // Reached only when the screen itself was switched off. If just a parent went inactive,
        // the subscription, the hidden HUD and the place on the stack stay as they are.
        session->UniverseMap()->OnUniverseMapOpen.RemoveAll(this);
        RestoreElements();
        session->PersistentUI()->CloseableUIManager()->Close(this);
    }
    OnClose.Raise(*this);
}

void EndGameUI::RestoreElements() {
    // Does nothing unless Setup has hidden the elements since the last restore.
    if (!std::exchange(disabledElements, false)) {
        return;
    }
    GameSession& session = *GameSession::Current();
    session.PersistentUI()->SetActive(true);
    // A map that opened meanwhile is above this screen on the stack, so it closes with it and shows the hangar then.
    if (const auto rocketUI = SpaceCenterSession::Current()->RocketUI(); rocketUI && !session.UniverseMap()->IsOpen()) {
        rocketUI->SetActive(true);
    }
}
