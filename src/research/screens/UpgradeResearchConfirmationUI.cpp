/*
 * Fills the confirmation popup with the name of the research, its price and translated texts.
 */
#include "research/screens/UpgradeResearchConfirmationUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "foundation/text/NumberFormatter.h"
#include "production/wallets/Currency.h"

ENGINE_REGISTER(UpgradeResearchConfirmationUI);

void UpgradeResearchConfirmationUI::Setup(const std::string& elementName, std::function<void()> onConfirm,
                                          const Currency& confirmCost) {
    using Engine::Localization::Translate;
    elementNameText->SetText(Engine::Format(YELLOW_TEXT, elementName));
    SetupCurrency(confirmCost);
    // The class has to be named, because the Setup declared here hides the one of the base class.
    // onConfirm is a copy of our own and is not used again, so it can be moved.
    ConfirmationPopup::Setup(Translate("Main/research_hard_buy_confirmation_title"),
                             Translate("Main/research_hard_buy_confirmation_description"), nullptr,
                             std::move(onConfirm), Translate("Main/generic_no"),
                             NumberFormatter::ToSpacedThousandString(confirmCost.IntValue()));
}
