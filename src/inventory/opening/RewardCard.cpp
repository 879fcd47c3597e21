/*
 * Provides the showing and hiding common to all prize cards, and the card for a battery. Setup()
 * has to come first, since it finds the battery that the colours, the name and Rank() are taken
 * from.
 */
#include "inventory/opening/RewardCard.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"

ENGINE_REGISTER(BatteryRewardCard);

void RewardCard::Describe(Engine::Fields& fields) {
    // An animation clip reaches the card through this name. The call is virtual, so it runs the
    // subclass's override, provided the subclass's Describe() calls this one.
    fields.Action("HandlePositioningAnimationFinished", this, &RewardCard::HandlePositioningAnimationFinished);
}

void RewardCard::Show() {
    SetActive(true);
    Get<Engine::Animator>()->Play(SHOW_CARD_STATE);
}

void RewardCard::ShowResumed() {
    SetActive(true);
    Get<Engine::Animator>()->Play(SHOW_CARD_RESUMED_STATE);
    // Undoes SetInvisible(), which leaves the card active but transparent.
    Get<Engine::CanvasGroup>()->SetAlpha(1);
}

void RewardCard::SetInvisible() {
    Get<Engine::CanvasGroup>()->SetAlpha(0);
}

void BatteryRewardCard::Describe(Engine::Fields& fields) {
    RewardCard::Describe(fields);
    fields.Optional("batteryName", batteryName);
    fields("portraitContainer", portraitContainer);
    fields("innerBackground", innerBackground);
    fields("outerBackground", outerBackground);
    fields("portraitBackground", portraitBackground);
    fields("glow", glow);
}

void BatteryRewardCard::Setup(const std::string& instanceId, int) {
    // Prizes carry instance ids, while the catalog goes by item id, so the prize must be in the
    // inventory by now. The card does not own the battery it points to.
    battery = &IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(
        Inventory::Current().GetByInstanceId(instanceId)->itemId);

    // Without a palette for the colour, the card keeps the colours it has.
    if (const BatteryUIColorPalette* palette = ColorCollections::Battery().GetColorPalette(battery->Data().color)) {
        innerBackground->SetColor(palette->innerFrameColor);
        outerBackground->SetColor(palette->outerFrameColor);
        portraitBackground->SetColor(palette->backgroundColor);
        glow->SetColor(palette->glowColor);
    }
    if (batteryName) {
        batteryName->SetText(battery->DisplayName());
    }
    ItemSpriteContainerManager::Current().SetItemSprite(*battery, *portraitContainer);
}

float BatteryRewardCard::Rank() const {
    return battery->Data().multiplier;
}
