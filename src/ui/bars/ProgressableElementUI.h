#pragma once

#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/localization/LocalizedText.h"

class ButtonBehaviourUI;

/// A row of a progress list: an icon, a title, a description, a bar and an action button. A template may leave out
/// whatever its subclass does not use, except the bar.
class ProgressableElementUI : public Engine::Component {
public:
    virtual void Setup(float current, float max);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { SetupActionButton(); }

    virtual void SetupActionButton() = 0;
    virtual void SetupComplete() = 0;
    virtual void SetupInProgress() = 0;
    virtual void SetupFillBar(float current, float max) { fillBar->UpdateSlider(current, max); }

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<ButtonBehaviourUI> actionButton;
    Engine::Ref<Engine::Image> actionButtonComplete;
    Engine::Ref<TextContinuousFillBarUI> fillBar;
    LocalizedText maxString{"Main/main_ui_fuel_max"};
};
