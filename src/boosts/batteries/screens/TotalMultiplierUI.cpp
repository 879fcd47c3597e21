#include "boosts/batteries/screens/TotalMultiplierUI.h"

#include "boosts/IncomeBoostManager.h"
#include "engine/text/Label.h"

ENGINE_REGISTER(TotalMultiplierUI);

void TotalMultiplierUI::Describe(Engine::Fields& fields) {
    fields("text", text);
    fields("boostedLook", boostedLook);
}

void TotalMultiplierUI::OnCreate() {
    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    boosts.OnBoostActivated.Add(this, &TotalMultiplierUI::Refresh);
    boosts.OnBoostExpired.Add(this, &TotalMultiplierUI::Refresh);
    Refresh();
}

void TotalMultiplierUI::Refresh() {
    const float total = IncomeBoostManager::Current().TotalMultiplier();
    text->SetText(MultiplierText(total));
    boostedLook->SetActive(total > IncomeBoostManager::BaseMultiplier);
}
