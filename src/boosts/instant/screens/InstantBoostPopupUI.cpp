/*
 * Fills the dog's offer with the manager's present figures and leaves the paying to the base
 * class. A claim comes back through ApplyReward, which starts or extends the boost and then shows
 * what was won.
 */
#include "boosts/instant/screens/InstantBoostPopupUI.h"

#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/text/Label.h"
#include "foundation/text/TimeFormatter.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"

ENGINE_REGISTER(InstantBoostPopupUI);

namespace {

// Shared by the time label and the description, so that both give the duration in the same form.
std::string DurationText() {
    return TimeFormatter::FormatSingleUnit(InstantBoostManager::Current().Duration(), TimeFormatterUnit::Seconds);
}

} // namespace

InstantBoostPopupUI::InstantBoostPopupUI()
    : VisitOfferPopupUI(AdSource::InstantBoost, HardCurrencySpentSource::InstantBoost) {}

void InstantBoostPopupUI::Describe(Engine::Fields& fields) {
    VisitOfferPopupUI::Describe(fields);
    fields("rewardMultiplierText", rewardMultiplierText);
    fields("descriptionText", descriptionText);
    fields("timeText", timeText);
}

// The figures are fetched at each showing, because research and remote settings can change them
// between visits.
void InstantBoostPopupUI::Show() {
    const InstantBoostManager& manager = InstantBoostManager::Current();
    rewardMultiplierText->SetText(MultiplierText(manager.Multiplier()));
    timeText->SetText(DurationText());
    descriptionText->SetText(ConfirmationBody());
    ShowOffer(manager.IsFreeInteraction(), RemoteSettings::InstantBoost::CustomPrice.Value().get());
}

// The order of the arguments, multiplier before duration, has to match the placeholders of the
// localized text.
std::string InstantBoostPopupUI::ConfirmationBody() const {
    return popupBody.Format(InstantBoostManager::Current().Multiplier(), DurationText());
}

void InstantBoostPopupUI::ApplyReward() {
    InstantBoostManager& manager = InstantBoostManager::Current();
    // This also counts the claim, so IsFreeInteraction is false from here on.
    manager.ApplyBoost();
    ItemEarnedFeedback::Current().ShowMultiplier(IncomeBoostCatalog::LaikaBoost, manager.Multiplier());
}
