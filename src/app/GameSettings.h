#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

class LanguageSettings;
struct GameSettingsModel;

/// The switches of the settings screen and the language. Every change is stored at once and then announced, even when
/// it sets what was set already.
class GameSettings : public Engine::Tracked {
public:
    static constexpr int SystemDefaultFPS = -1;
    static constexpr int TargetFPS = 60;

    Engine::Event<bool> OnSoundChange;
    Engine::Event<bool> OnMusicChange;
    Engine::Event<bool> OnNotificationChange;
    Engine::Event<bool> OnPowerSavingChange;
    Engine::Event<> OnLanguageChange;

    explicit GameSettings(GameSettingsModel& model);
    ~GameSettings() override;

    bool IsSoundActive() const;
    bool IsMusicActive() const;
    bool IsNotificationActive() const;
    bool IsPowerSavingActive() const;
    std::string ActiveLanguage() const;

    void ToggleSound(bool active);
    void ToggleMusic(bool active);
    void ToggleNotification(bool active);
    void TogglePowerSaving(bool active);
    /// Saves the game and reloads it in the new language.
    void ChangeLanguage(const std::string& languageCode);

private:
    void ApplyFrameRate() const;

    GameSettingsModel& settingsModel;
    std::unique_ptr<LanguageSettings> languageSettings;
};
