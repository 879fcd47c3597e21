/*
 * Draws a boost as a picture with its multiplier, and lends such icons from three pools.
 * Initialize has to run before the first request, because it sets the pools that the lookups
 * dereference. A request picks the pool, colour and multiplier by the boost's id, and Take fills
 * the icon before handing it out. An icon gets its first material back when it returns to its
 * pool.
 */
#include "boosts/icons/IncomeBoostSprite.h"

#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "gamedata/colors/ColorCollections.h"
#include "ui/localization/FontAspectRatioFitter.h"

ENGINE_REGISTER(IncomeBoostSprite);
ENGINE_REGISTER(IncomeBoostSpritePool);

namespace {

/// The multiplier's size when the picture is shown at its own size.
constexpr float ReferenceFontSize = 32;

// An element from the pool may still show its former boost, so the picture and the text are both
// set again before anyone gets it.
Engine::Ref<IncomeBoostSprite> Take(ObjectPool& pool, IncomeBoostColor color, float multiplier) {
    const auto icon = pool.GetElement<IncomeBoostSprite>();
    icon->Setup(color, multiplier);
    return icon;
}

} // namespace

void IncomeBoostSprite::Describe(Engine::Fields& fields) {
    fields("boostSprite", boostSprite);
    fields("multiplierText", multiplierText);
}

void IncomeBoostSprite::OnCreateInPool(ObjectPool&) {
    // Read at creation, before a user of the icon can have changed the material.
    initialMaterial = boostSprite->GetMaterial();
}

void IncomeBoostSprite::OnDespawn() {
    // Without this, a material set for one card would show up on the next one that gets the icon.
    SetMaterial(initialMaterial);
}

void IncomeBoostSprite::Setup(IncomeBoostColor color, float multiplier) {
    const BatteryUIColorCollection& palettes = ColorCollections::Battery();
    const BatteryUIColorPalette* palette = palettes.GetColorPalette(color);
    boostSprite->SetSprite((palette ? *palette : palettes.Mystery()).incomeBoostSprite);
    // Only the Mystery colour hides the number. Another colour without a palette gets the Mystery
    // picture but keeps its multiplier.
    multiplierText->SetText(color == IncomeBoostColor::Mystery ? "" : MultiplierText(multiplier));
}

void IncomeBoostSprite::SetMaterial(const Engine::Material* material) {
    boostSprite->SetMaterial(material);
}

void IncomeBoostSprite::SetParent(Engine::SceneObject& parent) {
    BaseSpriteContainer::SetParent(parent);
    // The font is fitted to the icon's size, which can change with the parent, so this follows the
    // base call.
    UpdateFontSize();
}

void IncomeBoostSprite::UpdateFontSize() {
    const Engine::Vec2 reference = boostSprite->PreferredSize();
    const Engine::Vec2 size = Get<Engine::RectTransform>()->Size();
    // A side can be 0 while the layout has not run; the text then keeps the font size it had.
    if (size.x > 0 && size.y > 0) {
        multiplierText->SetFontSize(
            FontAspectRatioFitter::GetFontSize(reference.x, reference.y, ReferenceFontSize, size.x, size.y));
    }
}

bool IncomeBoostSprite::Equals(const ISpriteContainer* other) const {
    // The cast gives null for a null pointer as well as for another kind of container, and both
    // count as different. Material and font size are not compared.
    const auto* icon = dynamic_cast<const IncomeBoostSprite*>(other);
    return icon && icon->boostSprite->GetSprite() == boostSprite->GetSprite() &&
           icon->multiplierText->Text() == multiplierText->Text();
}

void IncomeBoostSpritePool::Describe(Engine::Fields& fields) {
    fields("batterySpriteContainerTemplate", batterySpriteContainerTemplate);
    fields("gearSpriteContainerTemplate", gearSpriteContainerTemplate);
    fields("laikaSpriteContainerTemplate", laikaSpriteContainerTemplate);
}

void IncomeBoostSpritePool::Initialize() {
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    batterySpritePool = pools.GetOrCreatePool(BATTERY_POOL, batterySpriteContainerTemplate, 0);
    gearSpritePool = pools.GetOrCreatePool(GEAR_POOL, gearSpriteContainerTemplate, 0);
    laikaSpritePool = pools.GetOrCreatePool(LAIKA_POOL, laikaSpriteContainerTemplate, 0);
}

// For the two special ids the multiplier is read from the boost manager at this moment, so an icon
// already handed out does not follow later changes. Batteries take theirs from the catalog.
Engine::Ref<IncomeBoostSprite> IncomeBoostSpritePool::GetIncomeBoostSprite(std::string_view boostId) {
    if (boostId == IncomeBoostCatalog::LaikaBoost) {
        return GetIncomeBoostSprite(boostId, IncomeBoostManager::Current().LaikaMultiplier());
    }
    if (boostId == IncomeBoostCatalog::RouletteBoost) {
        return GetIncomeBoostSprite(boostId, IncomeBoostManager::Current().RouletteMultiplier());
    }
    if (const IncomeBoostCatalogItem* battery = IncomeBoostCatalog::Instance().GetIncomeBoostData(boostId)) {
        return Take(*batterySpritePool, battery->Data().color, battery->Data().multiplier);
    }
    // The 0 is not seen, since the Mystery colour leaves the text empty.
    return Take(*batterySpritePool, IncomeBoostColor::Mystery, 0);
}

// The given multiplier counts only for the two special ids; for a battery it is dropped and the
// catalog's value is used. The overloads call each other, and this ends because both special ids
// are caught here: RouletteBoost comes over from the other overload and stops at the gear pool. A
// new special id that is added only to the other overload would send the two round in an endless
// recursion.
Engine::Ref<IncomeBoostSprite> IncomeBoostSpritePool::GetIncomeBoostSprite(std::string_view boostId, float multiplier) {
    if (boostId == IncomeBoostCatalog::LaikaBoost) {
        return Take(*laikaSpritePool, IncomeBoostColor::SpaceDog, multiplier);
    }
    if (boostId == IncomeBoostCatalog::RouletteBoost) {
        return Take(*gearSpritePool, IncomeBoostColor::Gear, multiplier);
    }
    return GetIncomeBoostSprite(boostId);
}
