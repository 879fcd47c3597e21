#pragma once

#include "engine/text/Font.h"
#include "foundation/data/ResourcesDatabase.h"

struct FontAssetDatabaseEntry {
    void Describe(Engine::Fields& fields);

    std::string languageCode;
    const Engine::Font* font = nullptr;
};

/// Which font suits which language.
class FontAssetDatabase final : public ResourcesDatabase<FontAssetDatabase> {
public:
    /// The font of the first entry whose code is part of this one, so "pt" serves "pt-BR"; or null.
    const Engine::Font* GetByLanguageCode(std::string_view languageCode) const;
    const Engine::Font* DynamicFallback() const { return dynamicFallback; }

    void Describe(Engine::Fields& fields) override;

private:
    std::vector<FontAssetDatabaseEntry> database;
    const Engine::Font* dynamicFallback = nullptr;
};
