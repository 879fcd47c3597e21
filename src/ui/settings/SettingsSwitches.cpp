/*
 * Connects check boxes to the player's settings in both directions. The template takes a getter
 * and a setter as member pointers, so a plain switch is a single alias: creation copies the
 * setting into the check box, and a change writes it back. The notification switch adds a delayed
 * second reading, because its setting may not keep the value just written.
 */
#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/ISettingsElement.h"
#include "ui/toggles/Checkbox.h"

namespace {

/// Ties the check box on or below its object to one of the player's settings.
template <bool (GameSettings::*IsActive)() const, void (GameSettings::*Toggle)(bool)>
class SettingsSwitch : public Engine::Component, public ISettingsElement {
protected:
    void OnCreate() override {
        checkbox = GetInChildren<Checkbox>();
        // Set before the listener is added, so that showing the stored value cannot reach
        // HandleChange() and write it back with a click sound.
        checkbox->SetSelected((ApplicationSession::Settings().*IsActive)());
        // HandleChange() is virtual, so this one listener also reaches the override in the
        // notification switch.
        checkbox->OnChange.Add(this, &SettingsSwitch::HandleChange);
    }

    virtual void HandleChange(bool active) {
        (ApplicationSession::Settings().*Toggle)(active);
        PlaySound(&SoundEffectsManager::BasicClick);
    }

    Engine::Ref<Checkbox> checkbox;
};

using SettingsSoundButton = SettingsSwitch<&GameSettings::IsSoundActive, &GameSettings::ToggleSound>;
using SettingsMusicButton = SettingsSwitch<&GameSettings::IsMusicActive, &GameSettings::ToggleMusic>;
using SettingsPowerSaveButton = SettingsSwitch<&GameSettings::IsPowerSavingActive, &GameSettings::TogglePowerSaving>;

/// The system may refuse notifications and switch the setting off again, so switching it on is checked a moment later.
class SettingsNotificationButton final
    : public SettingsSwitch<&GameSettings::IsNotificationActive, &GameSettings::ToggleNotification> {
    void HandleChange(bool active) override {
        // The base writes the setting first, since CheckPermission() later reads back what became
        // of it.
        SettingsSwitch::HandleChange(active);
        if (active) {
            notificationEnableRoutine.Start(CheckPermission());
        }
    }

    // Stopping the routine during its wait skips the line that unlocks the check box, so it is
    // unlocked here.
    void OnDeactivate() override {
        notificationEnableRoutine.Stop();
        checkbox->SetInteractable(true);
    }

    Engine::Routine CheckPermission() {
        // Locked during the wait, so that the player cannot change the value that is about to be
        // read.
        checkbox->SetInteractable(false);
        co_await Engine::RealSeconds(1);
        checkbox->SetInteractable(true);

        GameSettings& settings = ApplicationSession::Settings();
        const bool isAllowed = settings.IsNotificationActive();
        // After a refusal the setting reads false: the check box is cleared, false is stored and
        // the dialog explains why. Otherwise true is shown and stored again, and no dialog
        // appears.
        checkbox->SetSelected(isAllowed);
        settings.ToggleNotification(isAllowed);
        if (!isAllowed) {
            PopupManager::DisplayDialog(ScriptLocalization::Main::notification_popup_title(),
                                        ScriptLocalization::Main::notification_popup_description());
        }
    }

    UniqueCoroutine notificationEnableRoutine{*this};
};

} // namespace

ENGINE_REGISTER(SettingsSoundButton);
ENGINE_REGISTER(SettingsMusicButton);
ENGINE_REGISTER(SettingsPowerSaveButton);
ENGINE_REGISTER(SettingsNotificationButton);
