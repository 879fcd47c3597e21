/*
 * Links a badge's button to an offer screen, and acceptance in that screen to the end of the
 * offer.
 */
#include "store/offers/screens/BaseOfferBadgeUI.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/offers/screens/BaseOfferUI.h"
#include "ui/hud/PersistentUI.h"

void BaseOfferBadgeUI::Describe(Engine::Fields& fields) {
    // Optional, because a badge may override OnClick and open something else.
    fields.Optional("offerUITemplate", offerUITemplate);
}

void BaseOfferBadgeUI::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &BaseOfferBadgeUI::OnClick);
}

void BaseOfferBadgeUI::OnClick() {
    const auto offerUI = offerUITemplate.Instantiate(GameSession::Current()->PersistentUI()->ModalsContainer());
    // Each tap makes a new screen, so its event starts without this listener.
    offerUI->OnUserAccept.Add(this, &BaseOfferBadgeUI::OnUserAccept);
    ReportClick();
}

void BaseOfferBadgeUI::OnUserAccept() {
    offer->EndOffer();
    Object().Destroy();
}

void BaseOfferBadgeUI::ReportClick() const {
    AnalyticsManager::BadgeClick(offerType);
}
