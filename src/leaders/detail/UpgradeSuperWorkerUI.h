#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "leaders/SuperWorkerView.h"

class SuperWorkerFaceUI;
class SuperWorkerStatsUpgradeInfoUI;

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// Celebrates a leader's new level: the card flies in, the spent cards drain away, and the bonuses count up one after
/// the other. A tap skips whatever is playing.
class UpgradeSuperWorkerUI final : public Engine::Component {
public:
    static constexpr std::string_view ANIM_STATE_NAME = "ShowUpgradeAnim";
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 0.8f;

    /// Raised as the screen shows. It hides the hook of the same name only here: the scene calls that hook through
    /// Component, and this class has no use for it.
    Engine::Event<> OnStart;
    Engine::Event<> OnAnimationEnd;
    Engine::Event<> OnEnd;

    /// To be called once the level has risen.
    void Show(const ISuperWorkerInfo& info);
    void Hide();
    void SkipPhase();

private:
    enum class Phase { Intro, Stats, Pause, Finished };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void HandleProgressAnimationBarStart();
    void HandleInitialAnimationPhaseComplete();
    void ShowCards(int cards);
    Engine::Routine DrainCards();
    Engine::Routine CountStats();
    Engine::Routine CountStat(Engine::Ref<SuperWorkerStatsUpgradeInfoUI> row, float from, float to);
    Engine::Routine CountPassive(Engine::Ref<SuperWorkerStatsUpgradeInfoUI> row, PassiveAbilityId id);

    Engine::Ref<Engine::Button> fullscreenButton;
    Engine::Ref<SuperWorkerFaceUI> face;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Label> nextLevelText;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::SceneObject> continueHint;
    Engine::Ref<SuperWorkerStatsUpgradeInfoUI> skillDuration;
    Engine::Ref<SuperWorkerStatsUpgradeInfoUI> productionPerSecond;
    Engine::Ref<SuperWorkerStatsUpgradeInfoUI> upgradeCost;
    Engine::Ref<SuperWorkerStatsUpgradeInfoUI> workCycle;

    Phase phase = Phase::Intro;
    bool hasDrainedCards = false;
    Engine::Ref<SuperWorkerStatsUpgradeInfoUI> currentInfo;
    const SuperWorkerBalance* previousBalance = nullptr;
    const SuperWorkerBalance* currentBalance = nullptr;
};
