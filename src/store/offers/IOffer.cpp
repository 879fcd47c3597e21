/*
 * Derives elapsed and remaining time from one saved UTC date and keeps a single badge for the
 * offer. Enable only raises OnOfferReady; the badge appears when a listener calls Show.
 */
#include "store/offers/IOffer.h"

#include "app/GameSession.h"
#include "engine/core/GameClock.h"
#include "store/offers/OfferBadgeManager.h"
#include "store/offers/screens/BaseOfferBadgeUI.h"
#include "ui/hud/PersistentUI.h"

Engine::TimeSpan IOffer::TimeSinceOfferStart() const {
    return Engine::DateTime::UtcNow() - Engine::GameClock::Hold(model.lastOfferDate, {});
}

Engine::TimeSpan IOffer::TimeLeftOn(Engine::TimeSpan period) const {
    // With a period of 3 hours, a start 1 hour ago gives 2 hours, and a start 4 hours ago gives
    // minus 1.
    return Engine::GameClock::Hold(model.lastOfferDate, {}) + period - Engine::DateTime::UtcNow();
}

void IOffer::StampDate() {
    model.lastOfferDate = Engine::DateTime::UtcNow();
}

void IOffer::Enable() {
    if (CanShow()) {
        OnOfferReady.Raise(*this);
    }
}

void IOffer::Show() {
    if (badgeUI && !badgeUI->Object().IsDoomed()) {
        badgeUI->Setup(*this);
    } else {
        badgeUI = GameSession::Current()->PersistentUI()->OfferBadgeManager()->CreateBadge(badgePath, *this);
    }
}

void IOffer::EndOffer() {
    StampDate();
    OnOfferInteractionEnd.Raise(*this);
}
