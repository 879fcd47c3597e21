/*
 * Writes the soft currency wallet's amount into the label once, in OnCreate, with no subscription,
 * so later earning or spending does not change the text.
 */
#include "production/screens/currency/TotalRewardUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "production/Player.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(TotalRewardUI);

void TotalRewardUI::Describe(Engine::Fields& fields) {
    fields("totalPlanetCurrency", totalPlanetCurrency);
}

void TotalRewardUI::OnCreate() {
    totalPlanetCurrency->SetText(GameSession::Current()->Player().SoftCurrencyWallet().Current().ToNiceString());
}

Engine::Ref<WorldAnchor> TotalRewardUI::Anchor() const {
    return Get<WorldAnchor>();
}
