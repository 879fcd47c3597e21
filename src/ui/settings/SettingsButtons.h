#pragma once

#include "engine/scene/Component.h"
#include "ui/settings/ISettingsElement.h"

/// An entry of the settings screen that acts when the button on or below its object is tapped.
class SettingsButton : public Engine::Component, public ISettingsElement {
protected:
    void OnCreate() override;
    virtual void HandleClick() = 0;

    void CloseSettings() const;
};

/// Writes a mail to the support address, with the facts about this device and this game filled in.
class SettingsFeedbackButton final : public SettingsButton {
public:
    void SendFeedback();

private:
    void HandleClick() override { SendFeedback(); }
};
