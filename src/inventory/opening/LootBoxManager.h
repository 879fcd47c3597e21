#pragma once

#include "app/StandaloneSceneManager.h"
#include "inventory/ItemCounts.h"

#include <string>
#include <string_view>

class LootBox;
class LootBoxOpeningManager;

/// The root of the scene in which a box is opened, over the running game. The scene only shows what was won: the
/// prizes are in the inventory before it loads, so nothing is lost if the game ends during the ceremony.
class LootBoxManager final : public StandaloneSceneManager {
public:
    static constexpr const char* SceneName = "LootBox";

    inline static Engine::Event<> OnSceneStart;
    /// All prizes are on show, and the next tap leaves.
    inline static Engine::Event<> OnPrizeOverview;
    inline static Engine::Event<> OnSceneExit;

    /// Uses the box up and shows what it held.
    static void OpenLootBox(const LootBox& lootBox);
    /// Shows prizes that the player has already been given as the contents of a box: under the box's name, or under the
    /// title given for prizes that came in no such box.
    static void OpenLootBox(std::string_view lootBoxId, RewardMap rewards, std::string title = {});

    /// How the centres' screens show a box that they have opened: through the scene transition, with the back key off
    /// and the HUD's root left active. It runs on the session, as the scene hides the screen that asked for it.
    static Engine::RoutineHandle OpenLootBoxScene(std::string lootBoxId, RewardMap rewards);

    /// These two know only of a scene that OpenLootBox() has opened.
    static bool IsOpen() { return instance != nullptr; }
    static void CloseLootBoxScene();

    /// The manager of the scene, which must have been loaded.
    static LootBoxManager& OfLoadedScene();

    void Play(const std::string& lootBoxId, RewardMap rewards, const std::string& title = {});
    void EndScene() override;

private:
    static Engine::Routine LoadAndPlay(std::string lootBoxId, RewardMap rewards, std::string title);

    void DisableElements() override;
    void RestoreElements() override;
    void RaiseSceneStart() override { OnSceneStart.Raise(); }
    void RaiseSceneExit() override { OnSceneExit.Raise(); }
    void RemoveListeners();

    inline static Engine::Ref<LootBoxManager> instance;

    Engine::Ref<LootBoxOpeningManager> openingManager;
};
