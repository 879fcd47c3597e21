/*
 * Advances frames by hand to check how a UniqueCoroutine slot starts, replaces and ends its
 * routine, and when delayed calls and work from other threads run. Everything writes into one
 * trace string, so a single comparison shows the order, the number of steps and the announced
 * ends.
 */
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/MainThread.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

class RoutineSlots : public EngineTest {
protected:
    RoutineSlots() {
        slot->OnCoroutineFullyExecuted.Add(this, [this] { trace += '.'; });
    }

    /// Leaves its letter in each of its steps, and calls `inFirstStep` after the first.
    Engine::Routine Mark(char letter, int steps, std::function<void()> inFirstStep = [] {}) {
        trace += letter;
        inFirstStep();
        // The letter above counts as the first step, so a routine of one step ends without waiting
        // for a frame.
        while (--steps > 0) {
            co_await Engine::NextFrame();
            trace += letter;
        }
    }

    Engine::Ref<CoroutineRunner> host = Engine::SceneObject::Create("Host")->Add<CoroutineRunner>();
    std::unique_ptr<UniqueCoroutine> slot = std::make_unique<UniqueCoroutine>(*host);
    /// The routines' letters, and a full stop for each announced end.
    std::string trace;
};

TEST_F(RoutineSlots, OnlyARoutineThatRunsOutAnnouncesItsEnd) {
    slot->Start(Mark('a', 9));
    Step();
    slot->Start(Mark('b', 2));
    Step(3);
    slot->Start(Mark('c', 9));
    slot->Stop();
    Step(3);
    slot->Start(Mark('d', 1, [this] { EXPECT_TRUE(slot->IsRunning()); }));
    // Start runs the first step at once, so a writes twice, then is replaced without a full stop.
    // Stopping c adds none either; b and d run out and do.
    EXPECT_EQ(trace, "aabb.cd.");
    EXPECT_FALSE(slot->IsRunning());
}

TEST_F(RoutineSlots, ARoutineRestartedFromItsOwnFirstStepIsNeverSteppedAgain) {
    slot->Start(Mark('a', 9, [this] { slot->Start(Mark('b', 9)); }));
    Step();
    slot->Stop();
    Step(3);
    // Eight steps of a remain when b takes the slot, yet a writes no more; b writes in Start and
    // in the one frame before Stop.
    EXPECT_EQ(trace, "abb");
}

TEST_F(RoutineSlots, TwoRestartsInOneStepDoNotHandTheSlotBack) {
    slot->Start(Mark('a', 1, [this] {
        slot->Start(Mark('b', 9));
        slot->Start(Mark('c', 2));
    }));
    EXPECT_TRUE(slot->IsRunning());
    Step(3);
    // The first routine finishes after c has taken the slot, so its end must neither be announced
    // nor clear the slot.
    EXPECT_EQ(trace, "abcc.");
}

TEST_F(RoutineSlots, ASlotMayBeDestroyedByItsOwnRoutine) {
    // Start is still on the call stack when its slot is deleted, so it must not touch its own
    // members afterwards.
    slot->Start(Mark('a', 9, [this] { slot.reset(); }));
    Step(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(RoutineSlots, ASlotDoesNotNoticeItsHostBeingDeactivated) {
    slot->Start(Mark('a', 9));
    host->SetActive(false);
    Step(3);
    EXPECT_TRUE(slot->IsRunning());

    slot->Start(Mark('b', 9));
    EXPECT_FALSE(slot->IsRunning());
    // An inactive host refuses b before its body runs, so no letter is added, though a has already
    // lost the slot.
    EXPECT_EQ(trace, "a");
    EXPECT_THROW(UniqueCoroutine().Start(Mark('c', 1)), Engine::InvalidOperation);
}

TEST_F(RoutineSlots, AFailedFirstStepLeavesTheSlotIdle) {
    ExpectError("jammed");
    slot->Start(Mark('a', 9, [] { throw std::runtime_error("jammed"); }));
    EXPECT_FALSE(slot->IsRunning());
}

TEST_F(RoutineSlots, DelayedCallsCountFrames) {
    for (const int frames : {2, 1, 0}) {
        host->DelayCallByFrames(frames, [this, frames] { trace += std::to_string(frames); });
    }
    // The call delayed by 0 frames has run before the first Step, and the others follow by delay,
    // not by order of request.
    for (const char* expected : {"0", "01", "012"}) {
        EXPECT_EQ(trace, expected);
        Step();
    }
}

TEST_F(RoutineSlots, WorkFromOtherThreadsRunsInOrderAndAFailureOnlyDelaysTheRest) {
    MainThread::Initialize();
    std::future<int> answer;
    std::jthread([&] {
        MainThread::Schedule([this] { trace += 'a'; });
        MainThread::Schedule([] { throw std::runtime_error("jammed"); });
        answer = MainThread::ScheduleTask([this] { return static_cast<int>((trace += 'b').size()); });
    }).join();
    // On the main thread the work runs at once, ahead of what is already queued, which is why m
    // precedes a.
    MainThread::Schedule([this] { trace += 'm'; });

    ExpectError("jammed");
    Step();
    EXPECT_EQ(trace, "ma");
    Step();
    // Stops here if the task has not run, since get() below would then wait forever.
    ASSERT_EQ(trace, "mab");
    EXPECT_EQ(answer.get(), 3);
}

} // namespace
