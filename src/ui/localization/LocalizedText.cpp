/*
 * Keeps the translated text beside the language it was made for; an unset valueLanguage differs
 * from every code, so the first call translates.
 */
#include "ui/localization/LocalizedText.h"

#include "engine/text/Localization.h"

const std::string& LocalizedText::Value() const {
    if (const std::string& language = Engine::Localization::CurrentLanguageCode(); valueLanguage != language) {
        value = Engine::Localization::Translate(term);
        valueLanguage = language;
    }
    return value;
}
