/*
 * Drags, swipes and taps a world camera and checks where it comes to rest, along with the anchors,
 * actors and indicators that are placed through it. Build must run first in each fixture test, as
 * it makes the bounds and the camera and fills the drag that the rest relies on. Pull leaves the
 * finger down and Lift releases it, so a test can look at the height both during a drag and after
 * it.
 */
#include "engine/WidgetTest.h"
#include "engine/render/Camera.h"
#include "ui/cameras/MagneticCameraDrag.h"
#include "ui/world/WorldAnchor.h"
#include "ui/world/WorldInteractableActor.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"

#include <gmock/gmock.h>

namespace {

/// A camera at height 10, whose safe area runs from 0 to 20 and whose clamp area from -3 to 23.
class DraggedCamera : public WidgetTest {
public:
    // The class name is pasted into the scene text, and the lookup by CameraDrag finds a derived
    // drag as well. The bounds path, "..", leads from the eye to the level that holds the four
    // markers.
    void Build(const std::string& dragClass = "CameraDrag") {
        const auto level = Make(R"(
CameraBoundsManager: {safeBottom: ./Low, safeTop: ./High, clampBottom: ./Lower, clampTop: ./Higher}
children:
  Lower: {position: [0, -3, 0]}
  Low: {}
  High: {position: [0, 20, 0]}
  Higher: {position: [0, 23, 0]}
  Eye: {position: [0, 10, -30], Camera: {}, )" +
                                dragClass + ": {verticalDrag: true, bounds: ..}}");
        drag = level->GetInChildren<CameraDrag>();
        Step();
    }

    float Height() const { return drag->Object().Position().y; }

    Engine::Ref<CameraDrag> drag;
};

TEST_F(DraggedCamera, KeepsTheWorldUnderTheFingerAndGlidesOn) {
    Build();
    const auto onScreen = [this] { return drag->Camera()->WorldToScreenPoint({0, 10, 0}).y; };
    // The point at height 10 starts in the middle of the screen, at 480, level with the camera. It
    // must follow the finger down to 380, while the sideways part of the pull moves nothing.
    Pull({270, 480}, {100, 380});
    EXPECT_NEAR(onScreen(), 380, 1);
    EXPECT_EQ(drag->Object().Position().x, 0);

    // A velocity that loses a tenth each frame adds up to ten times the last step.
    const float released = Height();
    // The glide is expected to be as long as the pull itself, the height at release less the
    // starting 10, which fits a last step of a tenth of the pull.
    Lift();
    Play(3);
    EXPECT_NEAR(Height() - released, released - 10, 0.01f);
}

TEST_F(DraggedCamera, StopsAtTheClampAreaAndSpringsBackToTheSafeOne) {
    Build();
    Pull({270, 50}, {270, 900});
    EXPECT_EQ(Height(), -3);
    Lift();
    Play(3);
    EXPECT_NEAR(Height(), 0, 0.01f);
}

TEST_F(DraggedCamera, IgnoresADragThatStartsOnTheInterface) {
    Build();
    Show("{layer: UI, rect: {size: 200}, Image: {}}");
    // The pull starts in the middle of the image, which spans 430 to 530 in height, and leaves it
    // on the way: where the drag began is what counts.
    Pull({270, 480}, {270, 100});
    Lift();
    EXPECT_EQ(Height(), 10);
}

TEST_F(DraggedCamera, AnimatedMoveEndsInTheSafeAreaWithDraggingAsAsked) {
    Build();
    // The target of 99 is held to the safe top of 20. The flag decides whether dragging is on once
    // the move has ended.
    drag->AnimateToPosition({5, 99, 0}, false);
    Play(3);
    EXPECT_NEAR(Height(), 20, 0.1f);
    EXPECT_FALSE(drag->IsEnabled());

    drag->AnimateToPosition({0, 0, 0}, true);
    Play(3);
    EXPECT_TRUE(drag->IsEnabled());
}

TEST_F(DraggedCamera, OutsetsMoveBothEndsOfBothAreasButNeverTurnThemOver) {
    Build();
    // A positive outset widens an area at that end. With 2 and 3, safe 0..20 becomes -2..23 and
    // clamp -3..23 becomes -5..26. With -15 twice, the safe bottom rises to 15 and its top would
    // fall to 5, so it is held at 15; the clamp top would be 8 and is raised to 15 too.
    struct Case {
        float bottom, top;
        Engine::Vec2 safe, clamp;
    };
    // Pulled in past each other, the safe area is the height of its bottom, and the clamp area still holds it.
    for (const auto& [bottom, top, safe, clamp] :
         {Case{2, 3, {-2, 23}, {-5, 26}}, Case{-15, -15, {15, 15}, {12, 15}}}) {
        drag->Bounds()->SetOutsets(bottom, top);
        const auto span = [](const CameraBounds& area) { return Engine::Vec2(area.Min().y, area.Max().y); };
        EXPECT_EQ(span(drag->Bounds()->SafeArea()), safe) << bottom;
        EXPECT_EQ(span(drag->Bounds()->ClampArea()), clamp) << bottom;
    }
    // No drag is needed: the camera at 10 is now below the safe area and moves up to it by itself.
    Play(3);
    EXPECT_NEAR(Height(), 15, 0.01f);
}

TEST(CameraBounds, CircleHasHalfTheLongerSideAsItsRadius) {
    CameraBounds area;
    area.SetMinMax({-1, 0}, {1, 10}, -30);
    area.SetIsCircle(true);
    // The box is 2 by 10 around (0, 5), so the radius is 5, and a point 4 to the side is inside
    // the circle though outside the box. The point to clamp is (30, 40) from the centre, a
    // distance of 50; scaled to 5 that is (3, 4), hence (3, 9).
    EXPECT_TRUE(area.Contains({4, 5, 0}));
    EXPECT_NEAR(glm::distance(area.Clamp({30, 45, 0}), {3, 9, -30}), 0, 0.001f);
}

struct Magnet final : Engine::Component, ICameraMagnet {
    float Y() const override { return Object().Position().y; }
    float Z() const override { return 0; }
    void OnActive() override {}
    void OnInactive() override {}
};

TEST_F(DraggedCamera, MagneticDragStepsFromMagnetToMagnet) {
    Make("KestFingerScript: {}");
    // The magnets are made out of order, so the steps below must go by height and not by creation.
    // They exist before Build, after which the camera sits at the lowest, not at the one level
    // with its own start of 10.
    for (const char* height : {"20", "0", "10"}) {
        Make(fmt::format("position: [0, {}, 0]", height))->Add<Magnet>();
    }
    Build("MagneticCameraDrag");
    EXPECT_EQ(Height(), 0);

    const auto swipeDown = [this] {
        Pull({270, 600}, {270, 520});
        Lift();
        Play(1.5f);
        return Height();
    };
    // Pulling the finger down takes the camera up one magnet, and at the last one it stays.
    EXPECT_EQ(swipeDown(), 10);
    EXPECT_EQ(swipeDown(), 20);
    EXPECT_EQ(swipeDown(), 20);
}

TEST_F(DraggedCamera, AnchorFollowsItsPivotAndReportsLeavingOnce) {
    Build();
    const auto pivot = Make("position: [0, 10, 0]");
    const auto anchor = Show("{rect: {size: 100}, WorldAnchor: {isDynamicPivot: true, pivot: .}}")->Get<WorldAnchor>();
    anchor->SetCamera(drag->Camera());
    anchor->SetPivot(pivot);
    std::vector<bool> reports;
    anchor->OnOutOfScreenBounds.Add(this, [&reports](bool isOut) { reports.push_back(isOut); });

    // In view, out, still out, in again: only the two changes are reported, neither the first
    // state nor the second height outside.
    for (const float height : {10.0f, 40.0f, 50.0f, 10.0f}) {
        pivot->SetPosition({0, height, 0});
        Step(2);
    }
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
    EXPECT_THAT(Edges("."), testing::ElementsAre(245, 455, 295, 505));
}

TEST_F(DraggedCamera, ActorIsTappedButNotDraggedAndStandsStillMeanwhile) {
    Build();
    WorldInteractableActor actor(Engine::Template::Parse(
        "{position: [0, 10, 0], BoxCollider: {size: 8}, MovableWorldInteractableActorInstance: {referencePivot: .}}"));
    const auto body = actor.ActorInstance().As<MovableWorldInteractableActorInstance>();
    Pull({270, 480}, {270, 440});
    Step(2);
    Lift();
    EXPECT_FALSE(actor.InteractionInProgress());

    // Half of the two-second tween is played before the tap. The five seconds that follow would
    // finish it if it ran on, so staying at 1 shows it paused; once the interaction stops, it goes
    // on with the second half.
    body->StartRoutine(body->Tween({0, 10, 0}, {2, 10, 0}, 2));
    Play(1);
    Tap({270, 440});
    Play(5);
    EXPECT_NEAR(body->Object().Position().x, 1, 0.1f);
    actor.OnInteractionStop();
    Play(1.1f);
    EXPECT_NEAR(body->Object().Position().x, 2, 0.02f);
}

TEST_F(DraggedCamera, IndicatorWaitsAtTheEdgeOnlyWhileItsActorIsOutOfSight) {
    Build();
    WorldInteractableActor actor(
        Engine::Template::Parse("{position: [0, 40, 0], WorldInteractableActorInstance: {referencePivot: .}}"));
    int clicks = 0;
    // The last two numbers are the screen heights where the indicator waits: its top at 800 for an
    // actor above the view, its bottom at 100 for one below.
    Show("use: UI/Hud/ActorIndicator")
        ->Get<WorldInteractableActorIndicatorUI>()
        ->Setup([&] { ++clicks; }, actor.ActorInstance(), nullptr, drag->Camera(), 800, 100);
    Step(2);
    EXPECT_NEAR(Edges("Indicator")[3], 800, 1);
    EXPECT_TRUE(root->Find("//UpperTail")->IsActiveSelf());
    Tap({270, 740});
    EXPECT_EQ(clicks, 1);

    actor.ActorInstance()->Object().SetPosition({0, 10, 0});
    Step();
    // With the actor in sight the indicator is parked beyond the left edge of the screen; it is
    // switched off only once the actor is gone.
    EXPECT_LT(Edges("Indicator")[2], 0);

    actor.ActorInstance()->Object().SetPosition({0, -20, 0});
    Step();
    EXPECT_NEAR(Edges("Indicator")[1], 100, 1);
    EXPECT_TRUE(root->Find("//LowerTail")->IsActiveSelf());

    actor.Destroy(false);
    Step(2);
    EXPECT_FALSE(root->Find("Indicator")->IsActiveSelf());
}

} // namespace
