#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/localization/LocalizedText.h"

namespace Engine {
class Label;
}
class AdButtonUI;
class BoostRouletteSpinnerUI;
class BoostRouletteUIEntryManager;
class ButtonBehaviourUI;

/// A button whose look follows the wheel and the series.
class IRouletteButton : public Engine::Component {
public:
    void Setup(BoostRouletteSpinnerUI& newSpinner, BoostRouletteUIEntryManager& newEntryManager);
    Engine::Ref<ButtonBehaviourUI> Button() const;
    virtual void EvaluateButtonState() = 0;

protected:
    /// Turning, or still taking out the won sector.
    bool IsWheelBusy() const;
    bool IsWaitingForTap() const;

private:
    Engine::Ref<BoostRouletteSpinnerUI> spinner;
    Engine::Ref<BoostRouletteUIEntryManager> entryManager;
};

/// Offers a spin, free or for a video, and then asks for the press that stops the wheel.
class BoostRouletteSpinButton final : public IRouletteButton {
public:
    void EvaluateButtonState() override;

private:
    void Describe(Engine::Fields& fields) override;

    void SetStopState(AdButtonUI& button);
    void SetAvailableState(AdButtonUI& button);
    Engine::Routine EvaluateAgainSoon();

    Engine::Ref<Engine::Label> tapText;
    LocalizedText freeSpin{"Main/gear_free_spin"};
    LocalizedText spin{"Main/income_boost_spin"};
    LocalizedText tap{"Main/income_boost_stop"};
    UniqueCoroutine retryRoutine{*this};
};

class BoostRouletteLeaveButton final : public IRouletteButton {
public:
    void EvaluateButtonState() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> text;
    LocalizedText leave{"Main/gear_leave"};
    LocalizedText collectAndLeave{"Main/gear_collect_and_leave"};
};

/// The roulette screen's two buttons.
class BoostRouletteButtonUIManager final : public Engine::Component {
public:
    Engine::Event<> OnClickSpin;
    Engine::Event<> OnClickLeave;

    void Setup(BoostRouletteSpinnerUI& spinner, BoostRouletteUIEntryManager& entryManager);
    void EvaluateButtonState();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<BoostRouletteSpinButton> spinButton;
    Engine::Ref<BoostRouletteLeaveButton> leaveButton;
};
