/*
 * Checks how an Animator advances clips, fires their events, changes state and returns objects to
 * rest. Each test starts from the same small scene, asks for a state by call, trigger or bool,
 * lets time pass with Step or Play, then reads the pose. The bell's ring count shows when and how
 * often an event fired.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Counts its rings, and can be told to do something more at each.
class ClipBell final : public Component {
public:
    int rings = 0;
    float volume = 0.5f;
    std::function<void()> onRing = [] {};

private:
    // The volume is both a field of the scene text and an animated property, which goes through
    // SetVolume. Tracks reach it as ClipBell.volume, and events find Ring by its action name.
    void Describe(Fields& fields) override {
        fields.Optional("volume", volume);
        fields.Animated("volume", this, &ClipBell::SetVolume);
        fields.Action("Ring", this, &ClipBell::Ring);
    }

    void SetVolume(float newVolume) { volume = newVolume; }

    // Nothing follows the handler, because it may destroy the object that owns this bell.
    void Ring() {
        ++rings;
        onRing();
    }
};

ENGINE_REGISTER(ClipBell);

class Animation : public EngineTest {
protected:
    // Rest values differ from what the clips drive, so a return to rest can be told from a held
    // pose: Leg rests at y 2, Open ends at 10 and Walk keeps 4.
    Ref<SceneObject> object = Make(R"(
ClipBell: {}
Animator:
  states:
    Idle: {length: 1, loop: true}
    Walk: {length: 1, loop: true, tracks: {Leg: {position.y: 4, rotation.z: 30}}, events: {0: Ring}}
    Open:
      length: 1
      tracks:
        Leg: {position.y: {0: 0, 1: 10, ease: linear}}
        Lamp: {active: {0: false, 0.5: true}}
        .: {ClipBell.volume: [0, 1]}
      events: {0.8: Ring}
    Hop: {length: 0.5, next: Idle, tracks: {Leg: {offset.y: [0, 2, 0]}}}
    Stay: {hold: true}
  transitions:
    - {trigger: hop, from: Walk, to: Hop}
    - {bool: walking, from: Idle, to: Walk}
children:
  Leg: {position: [0, 2, 0]}
  Lamp: {active: false}
)");
    Ref<Animator> animator = object->Get<Animator>();
    Ref<ClipBell> bell = object->Get<ClipBell>();
    Ref<SceneObject> leg = object->Find("Leg");
    Ref<SceneObject> lamp = object->Find("Lamp");
};

TEST_F(Animation, ClipDrivesItsTracksOnGameTimeAndHoldsTheLastPose) {
    Time::SetScale(0.5f);
    animator->Play("Open");
    leg->SetLocalPosition({7, 0, 0});
    // Half a second at half speed is 0.25 s of the clip, so y is 10 * 0.25 = 2.5 and the lamp's
    // switch at 0.5 is still ahead.
    Play(0.5f);
    EXPECT_NEAR(leg->LocalPosition().y, 2.5f, 0.1f);
    EXPECT_FALSE(lamp->IsActiveSelf());

    Play(3);
    EXPECT_EQ(leg->LocalPosition(), Vec3(7, 10, 0));
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_EQ(bell->volume, 1);
    EXPECT_EQ(bell->rings, 1);
    EXPECT_EQ(animator->ClipLength(), 1);
}

TEST_F(Animation, WhatTheNextStateDoesNotDriveReturnsToRestUnlessItHolds) {
    animator->Play("Open", 1);
    animator->Play("Stay");
    Step();
    EXPECT_EQ(leg->LocalPosition().y, 10);

    // Halfway through the fade, y lies midway between the held 10 and the rest 2, at 6.
    animator->CrossFade("Idle", 1);
    Play(0.5f);
    EXPECT_NEAR(leg->LocalPosition().y, 6, 0.2f);
    Play(0.6f);
    EXPECT_EQ(leg->LocalPosition().y, 2);
    EXPECT_EQ(bell->volume, 0.5f);
    EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(Animation, AClipThatHoldsStillPutsBackWhatGameCodeMovedOnTheNextFrame) {
    animator->Play("Walk");
    Step();
    const Quat tilted = leg->LocalRotation();
    EXPECT_NEAR(leg->LocalEuler().z, 30, 1e-3f);

    leg->SetLocalPosition({1, 9, 0});
    leg->SetLocalEuler({0, 0, -45});
    Step();
    EXPECT_EQ(leg->LocalPosition(), Vec3(1, 4, 0)) << "The axis that the clip does not drive stays";
    EXPECT_EQ(leg->LocalRotation(), tilted);
    EXPECT_EQ(leg->Position(), object->Position() + Vec3(1, 4, 0)) << "The world follows";
}

TEST_F(Animation, JumpToTheEndFiresOutstandingEventsOnce) {
    // A start at 0.9 passes over the event at 0.8 without firing it, while a jump to the end does
    // fire it.
    animator->Play("Open", 0.9f);
    Play(1);
    EXPECT_EQ(bell->rings, 0);

    animator->Play("Open", 1);
    Play(1);
    EXPECT_EQ(bell->rings, 1);

    // This run rings on its way past 0.8, so the jump to the end must not ring again.
    animator->Play("Open");
    Play(0.9f);
    animator->Play("Open", 1);
    Play(1);
    EXPECT_EQ(bell->rings, 2);
}

TEST_F(Animation, LoopFiresEachLapAndIsNotRestartedByACrossFade) {
    // Walk rings at time 0 of each lap: three rings are the start and two wraps. A fade that
    // restarted Walk would ring far more often.
    for (int frame = 0; frame < 150; ++frame) {
        animator->CrossFade("Walk", 0.1f);
        Step();
    }
    EXPECT_EQ(bell->rings, 3);
}

TEST_F(Animation, TriggerWaitsForItsTransitionAndBoolsLeadOn) {
    // Idle has no transition on hop, so the trigger stays set until walking leads to Walk, which
    // has one.
    animator->SetTrigger("hop");
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetBool("walking", true);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Hop");
    animator->SetBool("walking", false);
    Play(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(leg->LocalPosition().y, 2);

    // No transition uses this trigger, but it names a state, which is enough to enter it.
    animator->SetTrigger("Open");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Open");
}

TEST_F(Animation, EventHandlerMayPlayAnotherStateHideOrDestroy) {
    bell->onRing = [this] { animator->Play("Hop"); };
    animator->Play("Open", 1);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hop");

    bell->onRing = [this] { object->SetActive(false); };
    animator->Play("Walk");
    Step();
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    bell->onRing = [this] { object->Destroy(); };
    animator->Play("Walk");
    Step(2);
    EXPECT_FALSE(object);
}

TEST_F(Animation, StateAskedForWhileHiddenPlaysOnceShown) {
    object->SetActive(false);
    animator->Play("Open");
    Play(2);
    object->SetActive(true);
    // The clip must not have run while hidden, or its event at 0.8 would have rung.
    EXPECT_EQ(bell->rings, 0);
    Play(1);
    EXPECT_EQ(bell->rings, 1);
}

TEST_F(Animation, MistakesAreNamed) {
    ExpectError("has no state 'Fly'");
    animator->Play("Fly");
    ExpectError("'size.y' is no property");
    ExpectError("no state is named 'Gone'");
    for (const char* yaml : {"Animator: {tracks: {.: {size.y: 1}}}", "Animator: {states: {Here: {next: Gone}}}"}) {
        Guard("loading", [&] { Make(yaml); });
    }
}

} // namespace
