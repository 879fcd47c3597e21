/*
 * Serves fonts from a table that is searched in order by language code, with a separate fallback
 * font beside it.
 */
#include "ui/localization/FontAssetDatabase.h"

#include "engine/scene/Registry.h"

ENGINE_REGISTER(FontAssetDatabase);

void FontAssetDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("languageCode", languageCode);
    fields("font", font);
}

void FontAssetDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
    fields("dynamicFallback", dynamicFallback);
}

const Engine::Font* FontAssetDatabase::GetByLanguageCode(std::string_view languageCode) const {
    for (const FontAssetDatabaseEntry& entry : database) {
        // The first match wins, so a specific code must be listed before a shorter one that it
        // contains: "zh" placed ahead of "zh-TW" would serve both.
        if (languageCode.find(entry.languageCode) != std::string_view::npos) {
            return entry.font;
        }
    }
    return nullptr;
}
