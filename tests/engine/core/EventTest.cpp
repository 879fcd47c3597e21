/*
 * Pins down what handlers may do while an event is being raised: remove or add handlers, raise
 * again, and destroy an owner or the event itself. Listener records what it hears, so the order
 * and number of calls can be checked.
 */
#include "engine/core/Event.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Listener : Tracked, std::enable_shared_from_this<Listener> {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Ref, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    first.reset();
    // An object made after the first has gone must not bring the ref back to life.
    const Listener successorInTheSameSlot;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Hear(1), InvalidOperation);
}

TEST(Event, RunsOverASnapshotButSkipsOwnersThatHaveGone) {
    Event<int> event;
    Listener removed, added;
    auto destroyed = std::make_unique<Listener>();
    bool didDestroyedHear = false;
    event.Add(&added, [&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), [&] { didDestroyedHear = true; });

    // The first raise still reaches the handler removed during it, but not the one added, which
    // hears only the second.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(removed.heard, std::vector{1});
    EXPECT_EQ(added.heard, std::vector{2});
    EXPECT_FALSE(didDestroyedHear);
}

TEST(Event, AHandlerMayRaiseAgainAndThenDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    event->Add(&listener, [&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
    event->Add(&listener, &Listener::Hear);
    // The inner raise destroys the event and still delivers 1; the outer one then delivers 0.
    event->Raise(0);
    EXPECT_EQ(listener.heard, (std::vector{1, 0}));
}

TEST(Event, ASharedOwnerOutlivesTheCallThatReplacesIt) {
    Event<> event;
    auto owner = std::make_shared<Listener>();
    const Ref<Listener> ref = owner.get();
    event.Add(owner.get(), [&] {
        // Drops the last outside reference, so the event itself must hold the owner until the call
        // returns.
        owner.reset();
        EXPECT_TRUE(ref);
    });
    event.Raise();
    EXPECT_FALSE(ref);
}

} // namespace
