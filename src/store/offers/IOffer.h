#pragma once

#include "engine/core/Event.h"
#include "store/offers/OffersModel.h"

class BaseOfferBadgeUI;

/// A timed invitation to a purchase. It decides by itself when it can show, and shows as a badge in the HUD.
class IOffer : public Engine::Tracked {
public:
    Engine::Event<IOffer&> OnOfferReady;
    Engine::Event<IOffer&> OnOfferInteractionEnd;

    BaseOfferModel& OfferModel() const { return model; }
    /// For the rest after the offer, never negative: a saved start after now is held to now (see GameClock::Hold).
    Engine::TimeSpan TimeSinceOfferStart() const;
    /// For an offer that is on for this period from its start, negative once it is over.
    Engine::TimeSpan TimeLeftOn(Engine::TimeSpan period) const;

    /// Announces the offer, if it can show now.
    virtual void Enable();
    virtual bool CanShow() const = 0;
    /// Places the badge, or brings the one that is there up to date.
    void Show();
    /// The player has taken it up, which starts its cooldown.
    virtual void EndOffer();

protected:
    IOffer(BaseOfferModel& savedModel, std::string_view newBadgePath) : model(savedModel), badgePath(newBadgePath) {}

    void StampDate();

private:
    BaseOfferModel& model;
    std::string_view badgePath;
    Engine::Ref<BaseOfferBadgeUI> badgeUI;
};
