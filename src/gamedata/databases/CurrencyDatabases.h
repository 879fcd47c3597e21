/*
 * Holds look-up tables that say which sprites and text styles go with a currency, a colour or a
 * store product. Each database keeps its container private, declares a Describe for it and answers
 * const queries from it. Keyed lookups go through RequireEntry, while the piles of hard currency
 * are an ordered list without keys.
 */
#pragma once

#include "foundation/data/ResourcesDatabase.h"
#include "gamedata/databases/KeyedEntries.h"
#include "gamedata/ids/ButtonColors.h"
#include "gamedata/ids/CurrencyType.h"
#include "gamedata/ids/TextMaterialColor.h"

namespace Engine {
// Pointers are the sole use of these types here, so their full definitions need not be included.
class Sprite;
struct TextStyle;
} // namespace Engine

// How prices, buttons and store packages look. A lookup of a key that the asset lacks throws InvalidOperation.

struct CurrencyUIInfo {
    const Engine::Sprite* icon = nullptr;
    const Engine::Sprite* button = nullptr;
    const Engine::Sprite* smallButton = nullptr;
    const Engine::TextStyle* fontMaterial = nullptr;

    void Describe(Engine::Fields& fields);
};

class CurrencyDatabase final : public ResourcesDatabase<CurrencyDatabase> {
public:
    // The reference points into the map, so it must not outlive this database.
    const CurrencyUIInfo& GetByType(CurrencyType type) const { return RequireEntry(database, type); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<CurrencyType, CurrencyUIInfo> database;
};

/// Piles of hard currency, smallest first.
class HardCurrencySpriteDatabase final : public ResourcesDatabase<HardCurrencySpriteDatabase> {
public:
    const Engine::Sprite* GetByAmount(int amount) const;
    const std::vector<const Engine::Sprite*>& GetAll() const { return database; }

    void Describe(Engine::Fields& fields) override;

private:
    std::vector<const Engine::Sprite*> database;
};

class ButtonSpriteDatabase final : public ResourcesDatabase<ButtonSpriteDatabase> {
public:
    // The check is for the key alone: a colour listed with a null sprite returns null and does not
    // throw.
    const Engine::Sprite* GetBigButton(ButtonColors color) const { return RequireEntry(bigButtonSprites, color); }
    const Engine::Sprite* GetSmallButton(ButtonColors color) const { return RequireEntry(smallButtonSprites, color); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<ButtonColors, const Engine::Sprite*> bigButtonSprites;
    KeyedEntries<ButtonColors, const Engine::Sprite*> smallButtonSprites;
};

class TextMaterialDatabase final : public ResourcesDatabase<TextMaterialDatabase> {
public:
    const Engine::TextStyle* Get(TextMaterialColor color) const { return RequireEntry(textMaterials, color); }

    void Describe(Engine::Fields& fields) override;

private:
    KeyedEntries<TextMaterialColor, const Engine::TextStyle*> textMaterials;
};

class IAPSpriteDatabase final : public ResourcesDatabase<IAPSpriteDatabase> {
public:
    /// Null when no product has a picture.
    const Engine::Sprite* GetProductSprite(std::string_view productId) const {
        // The empty map is tested first because RequireEntry would throw on it. Once one product
        // is listed, the id of an unlisted one does throw.
        return database.empty() ? nullptr : RequireEntry(database, productId);
    }

    void Describe(Engine::Fields& fields) override;

private:
    // The std::less<> in KeyedEntries lets a string_view search these string keys without building
    // a std::string.
    KeyedEntries<std::string, const Engine::Sprite*> database;
};
