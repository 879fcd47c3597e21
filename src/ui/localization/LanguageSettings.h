#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

struct GameSettingsModel;

/// The player's language, kept in the stored settings. On a first start it follows the device.
class LanguageSettings {
public:
    static constexpr std::string_view JAPANESE_CODE = "ja";
    static constexpr std::string_view JAPANESE_FONT = "JP-MPLUS1p-Bold SDF";

    Engine::Event<> OnLanguageChange;

    explicit LanguageSettings(GameSettingsModel& model);

    const std::string& ActiveLanguage() const;
    /// Stores the choice, saves the game and reloads it, so that every screen is built again in the new language.
    void ChangeLanguage(const std::string& languageCode);

    /// Puts the Japanese font first among the fallbacks for Japanese, and last for every other language.
    static void ReorderFontFallbacks(std::string_view activeLanguageCode);
    static void ReorderFontFallbacks();

private:
    GameSettingsModel& settingsModel;
};
