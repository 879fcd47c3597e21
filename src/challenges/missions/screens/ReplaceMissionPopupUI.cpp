/*
 * Fills the confirmation popup for replacing a daily mission. The price alone decides between its
 * two forms: zero gives the free look with a note and a plain yes, and another amount gives the
 * currency look with the price as the label of the confirm button. The popup charges nothing
 * itself, and only passes the callback on to ConfirmationPopup.
 */
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "production/wallets/Currency.h"
#include "ui/popups/DetailedConfirmationPopup.h"

/// Asks whether to swap a daily mission for another: for a price, or as the day's free replacement.
class ReplaceMissionPopupUI final : public DetailedConfirmationPopup {
public:
    void Setup(const std::string& elementName, std::function<void()> onConfirm, const Currency& confirmCost) override;

private:
    void Describe(Engine::Fields& fields) override;

    // These two hold the look of the free button. They are plain pointers that Describe exposes as
    // fields, and this class does not delete them.
    const Engine::Sprite* freeReplaceSprite = nullptr;
    const Engine::TextStyle* freeFontMaterial = nullptr;
    Engine::Ref<Engine::Image> hardCurrencyIcon;
    Engine::Ref<Engine::Label> noteTextMesh;
};

ENGINE_REGISTER(ReplaceMissionPopupUI);

void ReplaceMissionPopupUI::Setup(const std::string& elementName, std::function<void()> onConfirm,
                                  const Currency& confirmCost) {
    using Engine::Localization::Translate;
    const int cost = confirmCost.IntValue();
    const bool isFree = cost == 0;
    if (isFree) {
        confirmButton->GetImage()->SetSprite(freeReplaceSprite);
        confirmButton->GetInChildren<Engine::Label>()->SetStyle(freeFontMaterial);
        noteTextMesh->SetText(Translate("Main/mission_replace_note"));
    } else {
        SetupCurrency(confirmCost);
    }
    // Both are set on every call and always to opposite values, so a popup that is set up again
    // does not keep the icon or note of the last offer.
    hardCurrencyIcon->SetActive(!isFree);
    noteTextMesh->SetActive(isFree);
    elementNameText->SetText(Engine::Format(YELLOW_TEXT, elementName));
    // The qualified name calls ConfirmationPopup's own Setup directly, without virtual dispatch.
    ConfirmationPopup::Setup(Translate("Main/mission_replace_title"), Translate("Main/mission_replace_description"),
                             nullptr, std::move(onConfirm), Translate("Main/generic_no"),
                             isFree ? Translate("Main/generic_yes") : NumberFormatter::ToSpacedThousandString(cost));
}

void ReplaceMissionPopupUI::Describe(Engine::Fields& fields) {
    DetailedConfirmationPopup::Describe(fields);
    fields("freeReplaceSprite", freeReplaceSprite);
    fields("freeFontMaterial", freeFontMaterial);
    fields("hardCurrencyIcon", hardCurrencyIcon);
    fields("noteTextMesh", noteTextMesh);
}
