/*
 * Keeps a sale entry in step with the piggy bank's content and decides what a click on it does.
 * Setup fills the texts and subscribes Refresh, which then reworks the reward and the multiplier
 * at each change. Entries may differ in layout, so the labels registered as optional are tested
 * before use.
 */
#include "store/piggybank/screens/PiggyBankIAP.h"

#include "app/GameSession.h"
#include "app/SceneUtils.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/text/NumberFormatter.h"
#include "production/Player.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "store/piggybank/PiggyBankSceneManager.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(PiggyBankIAP);

void PiggyBankIAP::Setup(IAPSource source) {
    SetIAPSource(source);
    // The price is written only here; without a product from the store the label keeps the text it
    // had.
    if (price && Product()) {
        price->SetText(Engine::Format(ScriptLocalization::Main::shop_iap_piggy_bank_price_info(),
                                      Product()->localizedPriceString));
    }
    GameSession::Current()->Player().PiggyBank().WatchContent(this, &PiggyBankIAP::Refresh);
    Refresh();
    EvaluateVisibility();
}

int PiggyBankIAP::GetValueMultiplier() const {
    return ValueMultiplierOf(static_cast<float>(GameSession::Current()->Player().PiggyBank().CurrentReward()));
}

void PiggyBankIAP::Describe(Engine::Fields& fields) {
    fields.Optional("price", price);
    fields.Optional("reward", reward);
    fields("valueMultiplier", valueMultiplier);
    fields("piggyIcon", piggyIcon);
    fields("valueMultiplierContainer", valueMultiplierContainer);
    fields.Optional("isSceneButton", isSceneButton);
}

void PiggyBankIAP::OnClick() {
    // The handle bars a second load while the first still runs, and such a click is not reported
    // either.
    if (sceneLoading.IsRunning()) {
        return;
    }
    AnalyticsManager::ShopItemClick(Id());
    if (!isSceneButton) {
        // Not on this object, which would take the load and its fade with it if the shop closed meanwhile.
        sceneLoading = GameSession::Current()->StartCoroutine(
            SceneUtils::LoadSceneAsync(PiggyBankSceneManager::SceneName, nullptr, Engine::LoadMode::Additive));
    }
}

void PiggyBankIAP::Refresh() {
    if (reward) {
        reward->SetText("+" + NumberFormatter::ToSpacedThousandString(
                                  GameSession::Current()->Player().PiggyBank().CurrentReward()));
    }
    // At a multiplier of 1 the icon shows; from 2 on the tag takes its place and reads 2x, 3x and
    // so on.
    const int multiplier = GetValueMultiplier();
    piggyIcon->SetActive(multiplier < MULTIPLIER_THRESHOLD);
    valueMultiplierContainer->SetActive(multiplier >= MULTIPLIER_THRESHOLD);
    valueMultiplier->SetText(fmt::format("{}x", multiplier));
}
