/*
 * Runs the life of an offer screen: activation sets it up, acceptance is announced before it
 * closes, and closing destroys it.
 */
#include "store/offers/screens/BaseOfferUI.h"

#include "engine/text/Label.h"

void BaseOfferUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("offerNameText", offerNameText);
    fields("offerDescriptionText", offerDescriptionText);
}

void BaseOfferUI::OnActivate() {
    CloseableUI::OnActivate();
    Setup();
}

void BaseOfferUI::OnClosed() {
    CloseableUI::OnClosed();
    Object().Destroy();
}

void BaseOfferUI::HandleOfferAccepted() {
    OnUserAccept.Raise();
    Close();
}
