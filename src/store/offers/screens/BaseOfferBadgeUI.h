#pragma once

#include "engine/scene/Template.h"
#include "store/offers/IOffer.h"
#include "store/offers/OfferType.h"

class BaseOfferUI;

/// The button in the HUD that stands for an offer and opens its screen.
class BaseOfferBadgeUI : public Engine::Component {
public:
    /// The place in the column that it asks for, from the top.
    int Priority() const { return priority; }
    virtual void Setup(IOffer& newOffer) { offer = newOffer; }

protected:
    BaseOfferBadgeUI(OfferType newOfferType, int newPriority) : offerType(newOfferType), priority(newPriority) {}

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    virtual void OnClick();
    /// Ends the offer, and takes the badge away.
    virtual void OnUserAccept();
    void ReportClick() const;

private:
    const OfferType offerType;
    const int priority;
    Engine::Prototype<BaseOfferUI> offerUITemplate;

    Engine::Ref<IOffer> offer;
};
