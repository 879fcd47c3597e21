#include "store/offers/IOffer.h"

#include "app/GameSession.h"
#include "engine/core/TimerClock.h"
#include "store/offers/OfferBadgeManager.h"
#include "store/offers/screens/BaseOfferBadgeUI.h"
#include "ui/hud/PersistentUI.h"

Engine::TimeSpan IOffer::TimeSinceOfferStart() const {
    return Engine::DateTime::UtcNow() - Engine::TimerClock::ReadWaitStart(model.lastOfferDate);
}

Engine::TimeSpan IOffer::TimeLeftOn(Engine::TimeSpan period) const {
    return Engine::TimerClock::ReadRunEnd(model.lastOfferDate + period, period) - Engine::DateTime::UtcNow();
}

void IOffer::StampDate() {
    model.lastOfferDate = Engine::TimerClock::Now();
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
