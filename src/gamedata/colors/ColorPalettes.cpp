/*
 * Tells Engine::Fields the name of each palette member, so these strings have to match the keys in
 * the colour assets. Materials and the text style go through Optional, while colours and sprites
 * are required. The includes supply the engine types that the header only declares.
 */
#include "gamedata/colors/ColorPalettes.h"

#include "engine/render/Material.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Sprite.h"

void RarityUIColorPalette::Describe(Engine::Fields& fields) {
    fields("rarityColor", rarityColor);
    fields("frameColor", frameColor);
    fields("backgroundColor", backgroundColor);
    fields("glowColor", glowColor);
    fields("detailColor", detailColor);
    // The pointer starts as null and an asset may omit it, so whoever draws the frame has to allow
    // for null.
    fields.Optional("frameMaterial", frameMaterial);
}

void CurrencyUIColorPalette::Describe(Engine::Fields& fields) {
    fields("innerFrameColor", innerFrameColor);
    fields("outerFrameColor", outerFrameColor);
    fields("backgroundColor", backgroundColor);
    fields("glowColor", glowColor);
    fields.Optional("frameMaterial", frameMaterial);
    fields("shopTextBoxColor", shopTextBoxColor);
    fields("shopOutlineColor", shopOutlineColor);
    fields("shopBackgroundColor", shopBackgroundColor);
    fields("shopRaysColor", shopRaysColor);
    // This is a text style in spite of its name, so the asset must refer to one and not to a
    // material.
    fields.Optional("shopFontMaterial", shopFontMaterial);
}

void BatteryUIColorPalette::Describe(Engine::Fields& fields) {
    // An IncomeBoostColor value and not a drawable colour. Nothing here compares it with the key
    // under which a collection files the palette.
    fields("color", color);
    fields("innerFrameColor", innerFrameColor);
    fields("outerFrameColor", outerFrameColor);
    fields("backgroundColor", backgroundColor);
    fields("glowColor", glowColor);
    fields("shopTextBoxColor", shopTextBoxColor);
    fields("shopOutlineColor", shopOutlineColor);
    fields("shopBackgroundColor", shopBackgroundColor);
    fields("shopRaysColor", shopRaysColor);
    // Required, unlike the optional materials of other palettes.
    fields("incomeBoostSprite", incomeBoostSprite);
}

void DailyMissionColorPalette::Describe(Engine::Fields& fields) {
    fields("iconBackground", iconBackground);
    fields("fontColor", fontColor);
    fields("notificationBackground", notificationBackground);
}

void ArtifactResourceColorPalette::Describe(Engine::Fields& fields) {
    fields("endGameInnerBackgroundColor", endGameInnerBackgroundColor);
    fields("endGameOuterBackgroundColor", endGameOuterBackgroundColor);
    fields("endGameGlowBackgroundColor", endGameGlowBackgroundColor);
}

void ObjectiveColorPalette::Describe(Engine::Fields& fields) {
    fields("color", color);
    // The sprite is required along with the colour.
    fields("fillBar", fillBar);
}

void GalaxyRegionColorPalette::Describe(Engine::Fields& fields) {
    fields("headerDivider", headerDivider);
    fields("fogColor", fogColor);
}
