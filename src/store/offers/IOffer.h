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
    /// Never negative. A start later than now, which a clock that was set back or a save from a device whose clock ran
    /// ahead leaves, is moved to now and counts from there, so that it holds no offer or cooldown for longer than a
    /// start made now would.
    Engine::TimeSpan TimeSinceOfferStart() const;

    /// Announces the offer, if it can show now.
    virtual void Enable();
    virtual bool CanShow() const = 0;
    /// Places the badge, or brings the one that is there up to date.
    void Show();
    /// The player has taken it up, which starts its cooldown.
    virtual void EndOffer();

protected:
    IOffer(BaseOfferModel& savedModel, std::string_view newBadgePath) : model(savedModel), badgePath(newBadgePath) {}

    void StampDate() { model.lastOfferDate = Engine::DateTime::UtcNow(); }

private:
    BaseOfferModel& model;
    std::string_view badgePath;
    Engine::Ref<BaseOfferBadgeUI> badgeUI;
};
