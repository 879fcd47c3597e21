/*
 * Checks when routines run, pause and end, with frames driven by hand through Step and Play. The
 * routines append to one trace string, which shows both what ran and in what order. A routine runs
 * up to its first wait inside StartRoutine itself, and goes on from there in later frames.
 * StartRoutine ties it to a component, while Spawn ties it to another owner, such as the fixture.
 */
#include "engine/core/Worker.h"
#include "support/EngineTest.h"

#include <array>
#include <functional>

using namespace Engine;

namespace {

struct Routines : EngineTest {
    Routine Note(Wait wait, std::string word) {
        co_await wait;
        trace += word;
    }

    Routine Count() {
        while (true) {
            trace += "+";
            co_await NextFrame();
        }
    }

    /// Its word lives in its frame, so reading it after the restart shows whether the frame is still there.
    Routine Restart(std::string word, int times) {
        if (times > 0) {
            // The handle must already name this routine here, so StartRoutine fills the one it is
            // given before it runs the body. Its return value would come too late for a Stop
            // before the first wait.
            handle.Stop();
            host->StartRoutine(Restart(word + "'", times - 1), handle);
        }
        trace += word + " ";
        co_await Note(NextFrame(), "end:" + word);
    }

    /// Ends itself in one of three ways during a frame, and then still uses its own.
    Routine EndItself(int way, std::string word) {
        co_await NextFrame();
        const std::array<std::function<void()>, 3> ends{[this] { handle.Stop(); }, [this] { host->DestroyComponent(); },
                                                        [this] { host->Object().Destroy(); }};
        ends.at(static_cast<std::size_t>(way))();
        trace += word;
        co_await NextFrame();
        trace += " resumed";
    }

    Routine Catch(Task<int> task) {
        try {
            trace += std::to_string(co_await task);
        } catch (const std::runtime_error& error) {
            trace += error.what();
        }
        EXPECT_TRUE(Worker::IsMainThread());
    }

    Ref<Component> host = SceneObject::Create("Host")->Add<Component>();
    RoutineHandle handle;
    std::string trace;
};

TEST_F(Routines, GameTimeStandsStillWhileRealTimeRuns) {
    Time::SetScale(0);
    host->StartRoutine(Note(Seconds(1), "game"));
    host->StartRoutine(Note(RealSeconds(1), "real "));
    Play(2);
    EXPECT_EQ(trace, "real ");
    Time::SetScale(2);
    // At double speed one game second lasts half a real one, so the end falls between 29 and 31
    // frames.
    Step(29);
    EXPECT_EQ(trace, "real ");
    Step(2);
    EXPECT_EQ(trace, "real game");
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    host->StartRoutine(Count());
    host->SetEnabled(false);
    Step();
    host->SetActive(false);
    host->SetActive(true);
    Step(3);
    // One plus from the start and one from the frame spent disabled. Activating the host again
    // does not bring the routine back.
    EXPECT_EQ(trace, "++");
}

TEST_F(Routines, OneThatReplacesItselfFinishesItsStepAndIsNeverResumed) {
    host->StartRoutine(Restart("a", 2), handle);
    Step(3);
    // Each restart runs inside the one before it, so the innermost writes its word first.
    EXPECT_EQ(trace, "a'' a' a end:a''");
}

TEST_F(Routines, OneThatStopsOrDestroysItsHostFinishesItsStepAndIsNeverResumed) {
    for (const int way : {0, 1, 2}) {
        trace.clear();
        // Ways 1 and 2 take the host with them, so the next round needs a new one.
        host = SceneObject::Create("Host")->Add<Component>();
        host->StartRoutine(EndItself(way, "step"), handle);
        Step(3);
        EXPECT_EQ(trace, "step") << way;
        EXPECT_EQ(bool(host), way == 0) << way;
    }
}

TEST_F(Routines, BackgroundWorkReturnsItsResultOrErrorUnlessTheOwnerHasGone) {
    auto shortLived = std::make_unique<Tracked>();
    Spawn(*this, Catch(Worker::Run([] { return 7; })));
    Spawn(*shortLived, Catch(Worker::Run([] { return 8; })));
    Spawn(*this, Catch(Worker::Run([]() -> int { throw std::runtime_error("!"); })));
    // The owner goes before the first frame, so the 8 must not reach the trace.
    shortLived.reset();
    Step(2);
    EXPECT_EQ(trace, "7!");
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnRoutine) {
    ExpectError("broken");
    // Answers false on the first call and throws on the second, so the error comes while the
    // routine is already waiting.
    const auto breaksLater = [calls = 0]() mutable { return ++calls > 1 ? throw std::runtime_error("broken") : false; };
    handle = host->StartRoutine(Note(Until(breaksLater), "never"));
    host->StartRoutine(Count());
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    // One plus from the start and two from the frames, the one with the error included.
    EXPECT_EQ(trace, "+++");
}

} // namespace
