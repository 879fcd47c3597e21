/*
 * Keeps the header's multiplier in step with the boosts. The listeners live from OnCreate to
 * OnRemove, and OnStart draws the first value. Each event leads to Refresh, which reads the whole
 * total from the boost manager again; nothing is added up here, so a repeated or extra event does
 * no harm.
 */
#include "boosts/batteries/screens/TotalMultiplierUI.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/text/Label.h"

ENGINE_REGISTER(TotalMultiplierUI);

void TotalMultiplierUI::Describe(Engine::Fields& fields) {
    fields("text", text);
    fields("boostedLook", boostedLook);
}

void TotalMultiplierUI::OnCreate() {
    AddListeners();
}

void TotalMultiplierUI::OnStart() {
    Refresh();
}

void TotalMultiplierUI::OnRemove() {
    RemoveListeners();
}

void TotalMultiplierUI::AddListeners() {
    // Clearing first keeps one subscription for each event, even if this is called twice.
    RemoveListeners();
    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    boosts.OnBoostActivated.Add(this, &TotalMultiplierUI::Refresh);
    boosts.OnBoostExpired.Add(this, &TotalMultiplierUI::Refresh);
    InstantBoostManager& dog = InstantBoostManager::Current();
    dog.OnBoostStart.Add(this, &TotalMultiplierUI::Refresh);
    dog.OnBoostExpire.Add(this, &TotalMultiplierUI::Refresh);
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, &TotalMultiplierUI::Refresh);
}

void TotalMultiplierUI::RemoveListeners() {
    const auto session = GameSession::Current();
    if (!session) {
        return;
    }
    IncomeBoostManager& boosts = IncomeBoostManager::Current();
    boosts.OnBoostActivated.RemoveAll(this);
    boosts.OnBoostExpired.RemoveAll(this);
    // The session may have no such manager at this point; its two events are then skipped, and the
    // remaining one is still removed.
    if (const auto dog = session->InstantBoostManager()) {
        dog->OnBoostStart.RemoveAll(this);
        dog->OnBoostExpire.RemoveAll(this);
    }
    session->OnSpaceCenterInitialized.RemoveAll(this);
}

void TotalMultiplierUI::Refresh() {
    const float total = IncomeBoostManager::Current().TotalMultiplier();
    text->SetText(MultiplierText(total));
    // The comparison is strict: a total equal to the base still shows its number, but without the
    // boosted look.
    boostedLook->SetActive(total > IncomeBoostManager::BaseMultiplier);
}
