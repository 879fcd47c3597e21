/*
 * Offers the player's unopened boxes on a card, or the shop when there are none. Setup() and the
 * event for a new box both lead to EvaluateState(), which reads the inventory through
 * ListedBoxes() and picks one of two states. A tap reads the list again, so the picture and the
 * box that opens agree because both take the last entry.
 */
#include "inventory/opening/LootBoxCollectionCard.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Collections.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "store/purchases/IAPManager.h"

ENGINE_REGISTER(LootBoxCardStateAvailable);
ENGINE_REGISTER(LootBoxCardStateUnavailable);
ENGINE_REGISTER(LootBoxCollectionCard);

namespace {

// Filters a local copy, so special boxes stay in the inventory and are merely left out of the
// card's choice and count.
std::vector<LootBox> ListedBoxes() {
    std::vector<LootBox> boxes = Inventory::Current().LootBoxes();
    std::erase_if(boxes, [](const LootBox& box) {
        return EnumerableExtensions::Contains(LootBoxCatalog::SpecialLootBoxes, box.Data().ReferenceItemId());
    });
    return boxes;
}

} // namespace

void LootBoxCardStateAvailable::Describe(Engine::Fields& fields) {
    fields("lootBoxSprite", lootBoxSprite);
    fields("lootBoxCount", lootBoxCount);
}

void LootBoxCardStateAvailable::OnCreate() {
    GetInChildren<Engine::Button>()->OnClick.Add(this, &LootBoxCardStateAvailable::OpenLootBox);
}

void LootBoxCardStateAvailable::Setup(const LootBox& lootBox) {
    lootBoxSprite->SetSprite(CatalogDatabase::Instance().GetCatalogItem(lootBox.Data().ReferenceItemId()).Sprite());
    // Counts the listed boxes of all kinds, not just those of the kind pictured.
    lootBoxCount->SetText(Engine::Format("x{0}", static_cast<int>(ListedBoxes().size())));
}

void LootBoxCardStateAvailable::OpenLootBox() {
    const std::vector<LootBox> boxes = ListedBoxes();
    if (IsSceneLoading() || boxes.empty()) {
        return;
    }
    // The id is read out before OpenLootBox() uses the box up.
    const std::string lootBoxId = boxes.back().Data().ReferenceItemId();
    OpenLootBoxScene(lootBoxId, boxes.back().OpenLootBox());
}

void LootBoxCardStateUnavailable::OnCreate() {
    GetInChildren<Engine::Button>()->OnClick.Add(this, &LootBoxCardStateUnavailable::OpenShop);
}

void LootBoxCardStateUnavailable::OpenShop() {
    GameSession::Current()->IAPManager()->Open(IAPCategories::LootBoxes);
}

void LootBoxCollectionCard::OnCreate() {
    states.Setup(Object());
    // Must be read before EvaluateState() first moves the card, as this is the place it returns to
    // without boxes.
    designedIndex = Object().SiblingIndex();
}

void LootBoxCollectionCard::Setup() {
    SelfContainedUI::Setup();
    EvaluateState();
}

void LootBoxCollectionCard::AddListeners() {
    // Without this, a repeated call would subscribe the card twice.
    RemoveListeners();
    Inventory::Current().OnLootBoxObtained.Add(this, &LootBoxCollectionCard::EvaluateState);
}

void LootBoxCollectionCard::RemoveListeners() {
    if (GameSession::Current()) {
        Inventory::Current().OnLootBoxObtained.RemoveAll(this);
    }
}

void LootBoxCollectionCard::EvaluateState() {
    const std::vector<LootBox> boxes = ListedBoxes();
    Object().SetSiblingIndex(boxes.empty() ? designedIndex : 0);
    if (boxes.empty()) {
        states.ChangeState<LootBoxCardStateUnavailable>();
    } else {
        states.ChangeState<LootBoxCardStateAvailable>()->Setup(boxes.back());
    }
}
