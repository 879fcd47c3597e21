/*
 * Registers the databases of currency icons, buttons, text materials and purchase sprites, and
 * names their fields for the assets. Only the hard currency lookup has logic of its own here.
 */
#include "gamedata/databases/CurrencyDatabases.h"

#include "engine/scene/Registry.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Sprite.h"
#include "foundation/Collections.h"

ENGINE_REGISTER(CurrencyDatabase);
ENGINE_REGISTER(HardCurrencySpriteDatabase);
ENGINE_REGISTER(ButtonSpriteDatabase);
ENGINE_REGISTER(TextMaterialDatabase);
ENGINE_REGISTER(IAPSpriteDatabase);

// Describes one currency's look, with all four fields required.
void CurrencyUIInfo::Describe(Engine::Fields& fields) {
    fields("icon", icon);
    fields("button", button);
    fields("smallButton", smallButton);
    fields("fontMaterial", fontMaterial);
}

void CurrencyDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void HardCurrencySpriteDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

void ButtonSpriteDatabase::Describe(Engine::Fields& fields) {
    fields("bigButtonSprites", bigButtonSprites);
    fields("smallButtonSprites", smallButtonSprites);
}

void TextMaterialDatabase::Describe(Engine::Fields& fields) {
    fields("textMaterials", textMaterials);
}

void IAPSpriteDatabase::Describe(Engine::Fields& fields) {
    fields("database", database);
}

const Engine::Sprite* HardCurrencySpriteDatabase::GetByAmount(int amount) const {
    constexpr int BigPile = 25;
    // The order of the asset's list matters: the small pile comes first and the big one second. An
    // amount of 24 asks for index 0, and 25 asks for index 1.
    return EnumerableExtensions::ElementAtOrLast(database, amount >= BigPile ? 1 : 0);
}
