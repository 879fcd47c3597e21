#pragma once

#include "engine/core/Event.h"

#include <list>

/// A set of subscriptions that can be ended together and at once, even in the middle of a raise. A step listens to
/// many events for a moment each, and must be deaf to all of them from the instant at which it ends.
class Listener {
public:
    /// The handler may take the event's arguments, or none.
    template <class... Args, class Handler>
    void On(Engine::Event<Args...>& event, Handler handler) {
        event.Add(&subscriptions.emplace_back(), std::move(handler));
    }

    template <class... Args>
    void Once(Engine::Event<Args...>& event, std::function<void()> handler) {
        const auto subscription = subscriptions.emplace(subscriptions.end());
        event.Add(&*subscription, [this, subscription, handler = std::move(handler)] {
            subscriptions.erase(subscription);
            handler();
        });
    }

    void Stop() { subscriptions.clear(); }

private:
    struct Subscription final : Engine::Tracked {};

    std::list<Subscription> subscriptions;
};
