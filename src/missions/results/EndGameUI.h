#pragma once

#include "engine/scene/Template.h"
#include "ui/stack/ICloseable.h"

namespace Engine {
class Button;
}

class EndGameItemRewardUI;
class EndGamePlanetUI;
class EndGameResourceRewardUI;
class EndGameRewardSequenceUI;
class EndGameUICamera;
class GameInfo;

/// The results of a launch. It presents its panels one after another; then a tap anywhere collects: the star credits
/// are topped up to the guaranteed minimum, the launch's chest is opened and the mission ends. Nothing else closes it.
class EndGameUI final : public Engine::Component, public ICloseable {
public:
    Engine::Event<> OnOpen;
    Engine::Event<> OnPrizeDisplayComplete;

    /// Opens the screen with the credits that the minigame has paid already. After a restart the mission has ended by
    /// now, and collecting must not end another.
    void Setup(int starCreditsEarned, bool endsMission);

    bool CanClose() const override { return canClose; }
    bool IsOpen() const override { return IsActiveSelf(); }
    /// Collects, as a tap would.
    void Close() override;
    void OnClosed() override {}

    Engine::Ref<Engine::Button> NextMissionButton() const { return fullScreenButton; }
    Engine::Ref<EndGameResourceRewardUI> ResourceRewardUI() const { return resourceRewardUI; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;

    void SetupCamera();
    void SetupPanels();
    /// The hangar whose launch is shown.
    static GameInfo& LaunchHangar();
    Engine::Routine Display();
    void HandleUniverseMapOpen();

    void OnNextMissionClick();
    void SettleStarCredits();
    void OpenLootBox();
    void HandleLootBoxSceneExit();
    void GoToNextMission();
    void RestoreElements();

    Engine::Prototype<EndGameUICamera> endGameCameraTemplate;
    Engine::Ref<Engine::Button> fullScreenButton;
    Engine::Ref<Engine::SceneObject> collectHint;
    Engine::Ref<EndGameItemRewardUI> itemRewardUI;
    Engine::Ref<EndGameItemRewardUI> hardCurrencyRewardUI;
    Engine::Ref<EndGamePlanetUI> planetUI;
    Engine::Ref<EndGameResourceRewardUI> resourceRewardUI;
    Engine::Ref<EndGameRewardSequenceUI> rewardSequenceUI;

    Engine::Ref<EndGameUICamera> endGameCamera;
    std::optional<std::string> lootBoxId;
    int realStarCreditsEarned = 0;
    int normalizedStarCreditsEarned = 0;
    bool endMission = false;
    bool isCollected = false;
    bool disabledElements = false;
    bool canClose = true;
};
