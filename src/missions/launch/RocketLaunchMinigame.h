#pragma once

#include "engine/scene/Template.h"
#include "missions/launch/MinigameCompanionText.h"

namespace Engine {
class Animator;
class RectTransform;
} // namespace Engine

class LaunchController;
class MinigameCollectible;
class MinigameCompanion;
class RocketManager;

/// The game played during one launch: targets pop up one by one, and each that is tapped full in time pays star
/// credits. It starts the launch camera, cues the companion, and at its end opens the results and removes itself.
class RocketLaunchMinigame final : public Engine::Component {
public:
    /// Says of every target of every launch whether it was completed.
    inline static Engine::Event<bool> OnCollectibleExpired;

    Engine::Event<> OnMinigameReadyToStart;
    Engine::Event<> OnMinigameEnd;
    Engine::Event<bool> OnSkipChanged;

    /// Whether this is the first launch of the game, with the tutorial to explain it.
    static bool IsTutorialLaunch();

    void StartGame(RocketManager& rocket, Engine::SceneObject& platform);
    /// Speeds up the way to the first target; from then on, ends the game.
    void Skip();

    int StarCreditsEarned() const;
    bool CanSkip() const { return canSkip; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;

    void SetCanSkip(bool allowed);
    void LaunchRocket();
    Engine::Routine Prepare();
    void SpawnCollectible();
    void HandleCollectibleExpired(MinigameTargetOutcome outcome);
    float DrawSpawnInterval() const;
    Engine::Routine EndAfterLastTarget();
    Engine::Routine End();
    void DestroyCompanion();
    void DestroyCollectibles();

    void CompanionPreLaunchDialog() { ShowCompanion(MinigameCompanionPhase::PreLaunch, std::nullopt); }
    void CompanionPreparationDialog() { ShowCompanion(MinigameCompanionPhase::Preparation, std::nullopt); }
    void CompanionMinigameDialog(std::optional<MinigameTargetOutcome> outcome) {
        ShowCompanion(MinigameCompanionPhase::Minigame, outcome);
    }
    void ShowCompanion(MinigameCompanionPhase phase, std::optional<MinigameTargetOutcome> outcome);
    Engine::RectTransform& GetNextParent(const Engine::RectTransform* area) const;

    Engine::Prototype<MinigameCollectible> collectible;
    std::vector<Engine::Ref<Engine::RectTransform>> collectiblesParents;
    Engine::Vec2 collectibleSpawnIntervalRange{0};
    float skipTimeScale = 10;
    float startMinigameDelay = 5;
    float endMinigameDelay = 4;
    float endUIDelay = 2;

    Engine::Ref<LaunchController> launchController;
    Engine::Ref<MinigameCompanion> companion;
    Engine::Ref<Engine::Animator> minigameAnimator;
    Engine::Ref<Engine::RectTransform> currentCollectibleParent;
    int collectiblesToBeSpawned = 0;
    int collectiblesCollected = 0;
    double nextCollectibleSpawnTime = 0;
    double nextCompanionDialogTime = 0;
    bool minigameReadyToStart = false;
    bool isOver = false;
    bool isEnding = false;
    bool canSkip = true;
};
