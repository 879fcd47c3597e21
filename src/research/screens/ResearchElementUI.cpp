/*
 * Shows one research as a row and buys its upgrades one at a time. Setup fills the widgets, and
 * Upgrade calls it again after each purchase. ShowPrice stores the price in currentCost, which
 * EvaluateButton reads when the wallet changes and PromptUpgrade reads on a click. From there a
 * soft currency price goes straight to Upgrade, and any other goes through the popup of the
 * research page first.
 */
#include "research/screens/ResearchElementUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Collections.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/HangarDatabases.h"
#include "production/Player.h"
#include "research/ActiveResearch.h"
#include "research/ResearchCenter.h"
#include "research/ResearchFormatter.h"
#include "research/screens/ResearchCenterUI.h"
#include "services/remote/RemoteSettings.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/popups/DetailedConfirmationPopup.h"
#include "ui/widgets/ButtonClickRepeater.h"
#include "ui/widgets/RowColors.h"

ENGINE_REGISTER(ResearchElementUI);

void ResearchElementUI::Setup(ActiveResearch& newResearch) {
    research = newResearch;
    const ResearchId id = research->Id();
    // The row is hidden while this remote setting is on, but it is still filled below.
    if (id == ResearchId::CheaperMaterials && RemoteSettings::GameBalance::SkipPayload.Value()) {
        SetActive(false);
    }

    researchTitle->SetText(research->Title());
    researchDescription->SetText(ResearchFormatter::Format(*research));
    currentBonus->SetText(ResearchFormatter::FormatBonus(id, research->CurrentBonus()));
    researchIcon->SetSprite(HangarResearchIconDatabase::Instance().GetById(id));
    ColorRowInTurn(*background, Object(), backgroundColors);

    const int maximum = research->MaximumResearchAmount();
    // An amount above the maximum is cut to it, so 12 of 10 is shown as a full bar of 10.
    fillBar->UpdateSlider(static_cast<float>(std::min(research->CurrentResearchAmount(), maximum)),
                          static_cast<float>(maximum));
    // Exactly one of the two is shown. A complete research gets no new price either.
    upgradeButton->SetActive(!research->IsComplete());
    upgradeButtonComplete->SetActive(research->IsComplete());
    if (!research->IsComplete()) {
        ShowPrice();
    }
}

void ResearchElementUI::Describe(Engine::Fields& fields) {
    fields("researchTitle", researchTitle);
    fields("researchDescription", researchDescription);
    fields("researchCost", researchCost);
    fields("currentBonus", currentBonus);
    fields("researchCostIcon", researchCostIcon);
    fields("researchIcon", researchIcon);
    fields("upgradeButton", upgradeButton);
    fields("upgradeButtonComplete", upgradeButtonComplete);
    fields("background", background);
    fields("backgroundColors", backgroundColors);
    fields("fillBar", fillBar);
}

void ResearchElementUI::OnCreate() {
    // A click and a held button take the same path, so each repeat checks the currency again.
    upgradeButton->OnClick.Add(this, &ResearchElementUI::PromptUpgrade);
    upgradeButton->OnRepeatClick.Add(this, &ResearchElementUI::PromptUpgrade);
    // The price does not move with the balance, so only the state of the button is worked out
    // again.
    GameSession::Current()->Player().SoftCurrencyWallet().OnChange.Add(this, &ResearchElementUI::EvaluateButton);
}

void ResearchElementUI::ShowPrice() {
    // The price of a single upgrade. It has to be stored before EvaluateButton runs, which
    // compares it with the wallet.
    currentCost = Currency(research->EvaluateUpgradeCost(1), research->CurrencyType());
    const CurrencyUIInfo& look = currentCost.UIInfo();
    researchCost->SetText(currentCost.ToFormattedString());
    researchCost->SetStyle(look.fontMaterial);
    researchCostIcon->SetSprite(look.icon);
    upgradeButton->Button()->GetImage()->SetSprite(look.smallButton);
    EvaluateButton();
}

void ResearchElementUI::EvaluateButton() {
    // The wallet can change before the first Setup, when there is no research yet, because
    // OnCreate has already subscribed. Rows that are not visible are skipped.
    if (research && !research->IsComplete() && IsActiveInHierarchy()) {
        // The confirmation deals with a lack of anything but coins.
        upgradeButton->Button()->SetInteractable(currentCost.Type() != CurrencyType::Soft || currentCost.CanSpend());
    }
}

void ResearchElementUI::PromptUpgrade() {
    if (currentCost.Type() == CurrencyType::Soft) {
        Upgrade();
        return;
    }
    // The popup answers later, when the row may be gone. The callback captures this, hence the
    // WhileAlive around it.
    GameSession::Current()->ResearchCenter()->ResearchCenterUI()->UpgradeResearchConfirmation()->Setup(
        research->Title(), Engine::WhileAlive(this, [this] { Upgrade(); }), currentCost);
}

void ResearchElementUI::Upgrade() {
    // Nothing in this class takes the price from the wallet; UpgradeResearch is only told the
    // number of upgrades.
    research->UpgradeResearch(1);
    PlaySound(&SoundEffectsManager::UpgradeButtonShort);
    // Bonus, bar, price and the complete mark all depend on the new amount. While the button is
    // held, the next repeat needs the new price in currentCost.
    Setup(*research);
}
