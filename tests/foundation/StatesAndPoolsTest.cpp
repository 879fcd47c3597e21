/*
 * Drives state machines, widget looks and object pools, and checks the order of what they do. In
 * the machine tests TracedState writes its life into a string that the test owns, so one
 * comparison shows the whole sequence. The pool tests share one pool, taken by name from the
 * global manager when the fixture is built, and follow elements as they go out, come back or die.
 */
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/states/ManualStateMachine.h"
#include "foundation/states/StateMachine.h"
#include "support/EngineTest.h"

namespace {

/// Writes "+a" when begun, "a" when updated and "-a" when left.
class TracedState final : public BaseState<std::string> {
public:
    TracedState(std::string& trace, char newLetter, std::shared_ptr<State> newNext = nullptr)
        : BaseState(trace), letter(newLetter), next(std::move(newNext)) {}

    using State::TransitionTo;
    const char letter;

private:
    void OnBegin() override {
        Context() += {'+', letter};
        // The move leaves next null, so beginning the same state again would not move on.
        if (next) {
            TransitionTo(std::move(next));
        }
    }
    void Update() override { Context() += letter; }
    void OnLeave() override { Context() += {'-', letter}; }

    std::shared_ptr<State> next;
};

using States = EngineTest;

TEST_F(States, AStateThatMovesOnAtOnceIsNeverAnnounced) {
    std::string trace;
    StateMachine<TracedState> machine(std::make_shared<TracedState>(trace, 'a'));
    machine.OnStateChange.Add(this, [&](TracedState& state) { trace += {'!', state.letter}; });
    // Time passes here so that the TimeInState of 0 below must come from the transition.
    Play(1);

    // b moves on inside its own OnBegin, so the transition to c finishes first and announces c.
    // The outer transition then announces the current state, which is c again: two "!c" and no
    // "!b".
    machine.CurrentState()->TransitionTo(
        std::make_shared<TracedState>(trace, 'b', std::make_shared<TracedState>(trace, 'c')));
    EXPECT_EQ(trace, "+a-a+b-b+c!c!c");
    EXPECT_EQ(machine.CurrentState()->TimeInState(), 0);
}

TEST_F(States, EndingStopsUpdatesWithoutLeavingTheState) {
    std::string trace;
    StateMachine<> machine(std::make_shared<TracedState>(trace, 'a'));
    machine.OnExitStateMachine.Add(this, [&] { trace += '.'; });
    machine.Update();
    machine.CurrentState()->End();
    machine.Update();
    EXPECT_EQ(trace, "+aa.");
}

struct Look : Engine::Component {};
struct LockedLook final : Look {};
struct OpenLook final : Look {};

TEST_F(States, AWidgetShowsOneLookAtATime) {
    const auto widget = Engine::SceneObject::Create("Widget");
    const auto locked = Engine::SceneObject::Create("Locked", widget)->Add<LockedLook>();
    const auto open = Engine::SceneObject::Create("Open", widget)->Add<OpenLook>();
    ManualStateMachine<Look> looks(*widget);
    EXPECT_FALSE(locked->IsActiveSelf() || open->IsActiveSelf());

    looks.ChangeState<OpenLook>();
    // Both looks satisfy this condition, and the one created first is chosen.
    looks.ChangeState([](Look&) { return true; });
    EXPECT_TRUE(locked->IsActiveSelf() && !open->IsActiveSelf());
    // Types are matched exactly: both looks derive from Look, yet neither counts as one.
    EXPECT_THROW(looks.ChangeState<Look>(), std::out_of_range);

    widget->Add<OpenLook>();
    EXPECT_THROW(looks.Setup(*widget), Engine::InvalidOperation);
}

class Pools : public EngineTest {
protected:
    ObjectPool& pool =
        ObjectPoolManager::Instance().GetOrCreatePool("Crates", Engine::Template::Parse("BasicPoolableObject: {}"), 1);
};

TEST_F(Pools, HandOutWhatCameBackLastAndGrowWhenEmpty) {
    const auto first = pool.GetElement();
    const auto second = pool.GetElement();
    ASSERT_NE(first.Get(), second.Get());

    const auto holder = first->Object().Parent();
    // Taken from its parent, so that the check below proves that Despawn puts it back.
    first->Object().SetParent(nullptr);
    second->Despawn();
    first->Despawn();
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->Object().Parent().Get(), holder.Get());
    EXPECT_EQ(pool.GetElement().Get(), first.Get());

    // second lies in the pool at this point, so the pool must pass over a destroyed element.
    second->Object().Destroy();
    EXPECT_FALSE(pool.GetElement()->Object().IsDoomed());
}

TEST_F(Pools, AnElementReturnedByItsDyingOwnerIsKept) {
    struct Owner final : Engine::Component {
        void OnRemove() override { body->Despawn(); }
        Engine::Ref<PoolableObject> body;
    };
    const auto owner = Engine::SceneObject::Create("Worker")->Add<Owner>();
    const auto body = owner->body = pool.GetElement();
    // As a child of the owner, body would be destroyed with it unless Despawn, called from
    // OnRemove, moves it out in time.
    body->Object().SetParent(&owner->Object());
    owner->Object().Destroy();
    Step();
    ASSERT_TRUE(body);
    EXPECT_EQ(pool.GetElement().Get(), body.Get());
}

TEST_F(Pools, ASecondManagerRemovesItself) {
    const auto copy = Make("ObjectPoolManager: {}");
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&ObjectPoolManager::Instance().GetPool("Crates"), &pool);
}

} // namespace
