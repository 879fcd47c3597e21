#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/bars/ProgressableElementUI.h"

class ChallengeRewardUI;
struct DailyMission;
struct DefinedDailyMission;

/// An active mission. Its one button replaces the mission while it is in progress, and claims it once it is complete.
class DailyMissionEntryStateInProgress final : public ProgressableElementUI {
public:
    using ProgressableElementUI::Setup;
    void Setup(std::shared_ptr<const DefinedDailyMission> definedMission);

private:
    void Describe(Engine::Fields& fields) override;
    void SetupActionButton() override;
    void SetupComplete() override;
    void SetupInProgress() override;
    void SetupRow(const DailyMission& row);
    void SetupReward();
    void OnButtonClick() const;

    Engine::Ref<Engine::Image> iconBackground;
    Engine::Ref<Engine::Label> missionDifficultyText;
    Engine::Ref<Engine::Label> actionButtonText;
    Engine::Ref<ChallengeRewardUI> reward;

    std::shared_ptr<const DefinedDailyMission> mission;
};

/// A slot that counts down to its next mission. The list sets it up again whenever it is shown.
class DailyMissionEntryStateCooldown final : public Engine::Component {
public:
    /// Counts down to that cooldown date in the queue, read anew each second, since a clock that was set back moves it.
    void Setup(std::size_t queued) { cooldownRoutine.Start(CountDown(queued)); }

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine CountDown(std::size_t queued);

    Engine::Ref<Engine::Label> timeLeft;

    UniqueCoroutine cooldownRoutine{*this};
};

/// One mission slot, in exactly one of its two states.
class DailyMissionEntryUI final : public Engine::Component {
public:
    void SetInProgressState(std::shared_ptr<const DefinedDailyMission> mission);
    /// Waits for the cooldown date at this place in the queue.
    void SetCooldownState(std::size_t queued);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<DailyMissionEntryStateInProgress> inProgress;
    Engine::Ref<DailyMissionEntryStateCooldown> cooldown;
    Engine::Ref<Engine::Image> background;
    /// Neighbouring entries take these in turn.
    std::vector<Engine::Color> backgroundColors;
};
