/*
 * Reads and flips switches in a settings model that is held by reference, so the model has to
 * outlive this object. Each toggle writes the model, stores it and only then raises its event, so
 * a listener that reads the settings back finds the new value. The language takes another path:
 * LanguageSettings works on the same model, and its change event is passed on as this class's own.
 */
#include "app/GameSettings.h"

#include "app/GameSettingsModel.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "persistence/Persistence.h"
#include "ui/localization/LanguageSettings.h"

GameSettings::GameSettings(GameSettingsModel& model)
    : settingsModel(model), languageSettings(std::make_unique<LanguageSettings>(model)) {
    languageSettings->OnLanguageChange.Add(this, [this] { OnLanguageChange.Raise(); });
    Engine::Screen::SetKeepAwake(true);
    ApplyFrameRate();
}

// Defined here because the header only declares LanguageSettings, and the unique_ptr needs the
// complete type to delete it.
GameSettings::~GameSettings() = default;

bool GameSettings::IsSoundActive() const {
    return settingsModel.isSoundActive;
}

bool GameSettings::IsMusicActive() const {
    return settingsModel.isMusicActive;
}

bool GameSettings::IsNotificationActive() const {
    return settingsModel.isNotificationActive;
}

bool GameSettings::IsPowerSavingActive() const {
    return settingsModel.isPowerSavingActive;
}

std::string GameSettings::ActiveLanguage() const {
    return languageSettings->ActiveLanguage();
}

void GameSettings::ToggleSound(bool active) {
    settingsModel.isSoundActive = active;
    Persistence::UpdateSettings(settingsModel);
    OnSoundChange.Raise(active);
}

void GameSettings::ToggleMusic(bool active) {
    settingsModel.isMusicActive = active;
    Persistence::UpdateSettings(settingsModel);
    OnMusicChange.Raise(active);
}

void GameSettings::ToggleNotification(bool active) {
    settingsModel.isNotificationActive = active;
    Persistence::UpdateSettings(settingsModel);
    OnNotificationChange.Raise(active);
}

void GameSettings::TogglePowerSaving(bool active) {
    settingsModel.isPowerSavingActive = active;
    // Reads the flag from the model, so it has to follow the assignment above.
    ApplyFrameRate();
    Persistence::UpdateSettings(settingsModel);
    OnPowerSavingChange.Raise(active);
}

void GameSettings::ChangeLanguage(const std::string& languageCode) {
    languageSettings->ChangeLanguage(languageCode);
}

void GameSettings::ApplyFrameRate() const {
    Engine::Application::SetTargetFrameRate(settingsModel.isPowerSavingActive ? SystemDefaultFPS : TargetFPS);
}
