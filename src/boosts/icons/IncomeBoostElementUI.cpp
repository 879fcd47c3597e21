/*
 * Paints a card in the colours that belong to a boost's id and puts the matching icon on it. Setup
 * finds the palette, colours the images and then has the sprite manager place the icon. It keeps
 * that icon, so SetPortraitSpriteMaterial works on whatever the last Setup placed.
 */
#include "boosts/icons/IncomeBoostElementUI.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "boosts/icons/IncomeBoostSprite.h"
#include "engine/ui/Image.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"

ENGINE_REGISTER(IncomeBoostElementUI);

namespace {

// Passed to GetColorPalette as the means to turn an id into a colour. An empty result says that
// the catalog has no such battery.
std::optional<IncomeBoostColor> CatalogColor(const std::string& boostId) {
    const IncomeBoostCatalogItem* battery = IncomeBoostCatalog::Instance().GetIncomeBoostData(boostId);
    return battery ? std::optional(battery->Data().color) : std::nullopt;
}

const BatteryUIColorPalette& PaletteOf(const std::string& boostId) {
    const BatteryUIColorPalette* palette = ColorCollections::Battery().GetColorPalette(boostId, CatalogColor);
    // The fallback means that Setup has a palette for every id, even one that is in neither the
    // catalog nor the collection.
    return palette ? *palette : ColorCollections::Battery().Mystery();
}

} // namespace

void IncomeBoostElementUI::Describe(Engine::Fields& fields) {
    fields("boostPortrait", boostPortrait);
    fields("outline", outline);
    fields("background", background);
    fields("priceBackground", priceBackground);
    fields("priceBackgroundFix", priceBackgroundFix);
    fields("raysBackground", raysBackground);
    fields("rays", rays);
    fields.Optional("countBackground", countBackground);
}

void IncomeBoostElementUI::Setup(const std::string& boostId) {
    const BatteryUIColorPalette& palette = PaletteOf(boostId);
    background->SetColor(palette.shopOutlineColor);
    outline->SetColor(palette.shopOutlineColor);
    // The only image that Describe marks as optional, so a card may come without it.
    if (countBackground) {
        countBackground->SetColor(palette.shopOutlineColor);
    }
    raysBackground->SetColor(palette.shopBackgroundColor);
    rays->SetColor(palette.shopRaysColor);
    priceBackground->SetColor(palette.shopTextBoxColor);
    priceBackgroundFix->SetColor(palette.shopTextBoxColor);

    // The cast leaves null when the placed icon is of another kind, and material changes then have
    // no effect. The same holds before the first Setup.
    itemSprite = ItemSpriteContainerManager::Current().SetItemSprite(boostId, *boostPortrait).As<IncomeBoostSprite>();
}

void IncomeBoostElementUI::SetPortraitSpriteMaterial(const Engine::Material* material) {
    if (itemSprite) {
        itemSprite->SetMaterial(material);
    }
}
