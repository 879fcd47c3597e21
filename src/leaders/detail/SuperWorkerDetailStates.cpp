/*
 * Fills the head of the detail screen and sends its button to LevelUp. Subclasses decide through
 * OffersUpgrade whether the button shows; the base lets it be pressed only when the cards are
 * complete. Setup has to come before a click, which reads the stored leader.
 */
#include "leaders/detail/SuperWorkerDetailStates.h"

#include "engine/text/Label.h"
#include "foundation/text/NumberFormatter.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/SuperWorkerFaceUI.h"
#include "leaders/collection/WorkerCardFillBar.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(SuperWorkerDetailUnlockedState);
ENGINE_REGISTER(SuperWorkerDetailLockedState);

void SuperWorkerDetailState::Setup(const ISuperWorkerInfo& info) {
    workerInfo = &info;
    face->Setup(info);
    fillBar->ShowCardsOf(info);

    const int price = info.CurrencyUpgradeCost();
    // A price of 0 hides both icon and number but leaves the button to the checks below.
    hardCurrencyIcon->SetActive(price > 0);
    upgradeCost->SetActive(price > 0);
    upgradeCost->SetText(NumberFormatter::ToSpacedThousandString(price));
    upgradeButton->SetActive(OffersUpgrade(info));
    upgradeButton->SetInteractable(info.IsComplete());
}

void SuperWorkerDetailState::Describe(Engine::Fields& fields) {
    fields("face", face);
    fields("fillBar", fillBar);
    fields("upgradeButton", upgradeButton);
    fields("hardCurrencyIcon", hardCurrencyIcon);
    fields("upgradeCost", upgradeCost);
}

void SuperWorkerDetailState::OnCreate() {
    upgradeButton->OnClick.Add(this, [this] { CollectionCenterUI::Current().LevelUp(*workerInfo); });
}
