/*
 * Keeps three things in step: the language in the settings model, the current language of the
 * localization system, and the order of the default font's fallbacks. The constructor settles them
 * at start, and ChangeLanguage() moves all three before it saves and reloads. The model is held by
 * reference, so it must outlive this object.
 */
#include "ui/localization/LanguageSettings.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/GameSettingsModel.h"
#include "engine/core/Errors.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "persistence/Persistence.h"

namespace Localization = Engine::Localization;

LanguageSettings::LanguageSettings(GameSettingsModel& model) : settingsModel(model) {
    const std::vector<std::string> offered = Localization::LanguageCodes();
    // A stored code that is no longer offered, or none at all, gives way to the device's language.
    const bool isOffered = std::ranges::find(offered, model.activeLanguage) != offered.end();
    Localization::SetCurrentLanguageCode(isOffered ? model.activeLanguage : Localization::DeviceLanguageCode());
    // Read back rather than assumed, so the model holds the code that the localization system
    // really uses.
    model.activeLanguage = Localization::CurrentLanguageCode();
    ReorderFontFallbacks();
    Localization::RefreshSources();
}

const std::string& LanguageSettings::ActiveLanguage() const {
    if (settingsModel.activeLanguage.empty()) {
        // Writing is possible in a const method because the model is a reference, not part of this
        // object.
        settingsModel.activeLanguage = Localization::CurrentLanguageCode();
    }
    return settingsModel.activeLanguage;
}

// The reload comes last, after settings and game are saved and listeners have been told. The fonts
// are reordered before the current language is set, which is why the new code is passed
// explicitly.
void LanguageSettings::ChangeLanguage(const std::string& languageCode) {
    settingsModel.activeLanguage = languageCode;
    ReorderFontFallbacks(languageCode);
    Localization::SetCurrentLanguageCode(languageCode);
    Persistence::UpdateSettings(settingsModel);
    GameSession::Current()->Save(false);
    OnLanguageChange.Raise();
    ApplicationSession::Reload();
}

void LanguageSettings::ReorderFontFallbacks() {
    ReorderFontFallbacks(Localization::CurrentLanguageCode());
}

void LanguageSettings::ReorderFontFallbacks(std::string_view activeLanguageCode) {
    auto& fallbacks = Engine::Font::Default().Fallbacks();
    const auto japanese = std::ranges::find(fallbacks, JAPANESE_FONT, &Engine::Font::Name);
    if (japanese == fallbacks.end()) {
        throw Engine::InvalidOperation("The default font has no fallback named " + std::string(JAPANESE_FONT));
    }
    // Only the Japanese font moves; the others keep their relative order. From [A, JP, B],
    // Japanese gives [JP, A, B] and any other language [A, B, JP]. Repeating the call changes
    // nothing.
    if (activeLanguageCode == JAPANESE_CODE) {
        std::rotate(fallbacks.begin(), japanese, japanese + 1);
    } else {
        std::rotate(japanese, japanese + 1, fallbacks.end());
    }
}
