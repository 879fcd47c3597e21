/*
 * Checks how widgets adapt to the screen, the scroll position, the finger and the platform. Each
 * test builds a small scene from text, sets the screen or feeds input, and compares the resulting
 * places and states with worked numbers. Layout sizes are in units of a 1080x1920 canvas while
 * insets, edges and pointer positions are in pixels of a 540x960 screen, so one pixel is two
 * units.
 */
#include "engine/WidgetTest.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "ui/adaptation/AdaptableContent.h"
#include "ui/adaptation/KeepInsideSafeArea.h"
#include "ui/adaptation/KestruneInputModule.h"

namespace {

using enum SafeAreaMoveDirection;

/// A 540x960 screen, where a notch of 45 pixels and corners of 15 are those of 90 and 30 on a 1080x1920 one.
class SafeArea : public WidgetTest {
public:
    // The screen is shared and outlives the test, so it goes back to having no insets before
    // another test lays anything out.
    ~SafeArea() override { Engine::Screen::Resize({540, 960}); }

    static void SetInsets(int top, int bottom) { Engine::Screen::Resize({540, 960}, top, bottom); }
};

TEST_F(SafeArea, ElementMovesOnceByWhatItsEdgeLosesOrAsItIsTold) {
    struct Case {
        const char* name;
        int top, bottom;
        const char* settings;
        const char* rect;
        float offset;
        SafeAreaMoveDirection direction;
        int topEdge;
    };
    // Expected edges are in pixels, so a height of 100 counts as 50. The bar at the bottom spans 0
    // to 50, and corners of 15 lift its top to 65; the centred square reaches 480 + 25 = 505.
    // Forced upwards, an element moves by the bottom inset, 960 + 15 = 975, even with the notch
    // over it. The last case keeps its direction though there is no distance to move.
    const Case cases[] = {
        {"a notch over the top edge", 45, 0, "Default", "{anchor: fill-top, height: 100}", -45, Downwards, 915},
        {"forced up though the notch covers it", 45, 15, "MoveUpwards", "{anchor: fill-top, height: 100}", 15, Upwards,
         975},
        {"corners over the bottom edge", 0, 15, "Default", "{anchor: fill-bottom, height: 100}", 15, Upwards, 65},
        {"clear of both", 45, 15, "Default", "{size: 100}", 0, None, 505},
        {"covered at both ends, down only", 45, 15, "Default", "fill", -45, Downwards, 915},
        {"a screen without insets", 0, 0, "Default", "{anchor: fill-top, height: 100}", 0, None, 960},
        {"forced down without a notch", 0, 0, "MoveDownwards", "{anchor: fill-top, height: 100}", 0, Downwards, 960},
    };
    for (const Case& test : cases) {
        SetInsets(test.top, test.bottom);
        Show(fmt::format("{{rect: {}, KeepInsideSafeArea: {{settings: {}}}}}", test.rect, test.settings));
        const auto& keeper = At<KeepInsideSafeArea>(".");
        EXPECT_EQ(keeper.OffsetY(), test.offset) << test.name;
        EXPECT_EQ(keeper.MovedDirection(), test.direction) << test.name;
        EXPECT_EQ(Edges(".")[3], test.topEdge) << test.name;
        EXPECT_FALSE(keeper.WorldSpace()) << test.name;
        // Every case builds a scene of its own, so the old one has to go first.
        root->Destroy();
    }
}

TEST_F(SafeArea, ElementOnACameraCanvasIsMeasuredAndMovedThroughThatCamera) {
    SetInsets(45, 0);
    const auto camera = Make("Camera: {}");
    // A shifted and turned camera keeps world coordinates well apart from screen ones, so a
    // measurement that skipped the camera would give other edges.
    camera->SetPosition({4.11f, 49.3f, -51.9f});
    camera->SetLocalEuler({9, 33, 0});
    Step();
    // The canvas names no camera, yet the element must find the one in the scene. Touching has a
    // margin of 90 units, which is 45 pixels: its top already lies on the notch's lower edge at
    // 915, and mere contact must not move it.
    root = Make(R"(
Canvas: {mode: camera, distance: 1}
children:
  Title: {rect: {anchor: fill-top, height: 100}, KeepInsideSafeArea: {}}
  Middle: {rect: {size: 100}, KeepInsideSafeArea: {}}
  Touching: {rect: {anchor: fill-top, height: 100, margin: [0, 90, 0, 0]}, KeepInsideSafeArea: {}})");
    Step();
    const auto& title = At<KeepInsideSafeArea>("Title");
    EXPECT_EQ(title.UICamera(), camera->Get<Engine::Camera>());
    EXPECT_TRUE(title.WorldSpace());
    EXPECT_EQ(title.MovedDirection(), Downwards);
    EXPECT_EQ(Edges("Title")[3], 915);
    EXPECT_EQ(At<KeepInsideSafeArea>("Middle").MovedDirection(), None);
    EXPECT_EQ(At<KeepInsideSafeArea>("Touching").MovedDirection(), None);
    EXPECT_EQ(Edges("Touching")[3], 915);
}

TEST_F(SafeArea, CameraGivenOnAnOverlayIsRefusedAndTheElementMovesAsAnOverlays) {
    SetInsets(45, 0);
    // The expectation has to stand before Show, since building the scene is what raises the error.
    ExpectError("UICamera field is only valid for canvas that are not ScreenSpaceOverlay");
    Show(R"(
children:
  Eye: {Camera: {}}
  Bar: {rect: {anchor: fill-top, height: 100}, KeepInsideSafeArea: {uiCamera: ../Eye}})");
    const auto& bar = At<KeepInsideSafeArea>("Bar");
    EXPECT_FALSE(bar.WorldSpace());
    EXPECT_EQ(bar.OffsetY(), -45);
    EXPECT_EQ(Edges("Bar")[3], 915);
}

using RatioMover = WidgetTest;

TEST_F(RatioMover, RisesAndFallsWithTheScrolledShareOfItsSpanButNotUnderTheGround) {
    struct Case {
        float height, scrolled, y;
    };
    // The mover starts at 2 and its pivots lie 10 apart, so y = 2 - 10 * scrolled / height, held
    // at the ground. For 100 of 200 that is 2 - 5 = -3. A height of 0 must skip the division and
    // leave 2.
    const Case cases[] = {
        {200, 100, -3}, // half the content scrolled up: down by half the span of 10
        {200, -100, 7}, // scrolled down: up as far
        {200, 200, -4}, // the whole content: it would sink to -8, but the ground is at -4
        {0, 50, 2},     // a content without size moves nothing
    };
    for (const auto& [height, scrolled, y] : cases) {
        // This local root hides the fixture's own, and is destroyed at the end of each round.
        // Doubled braces come out of the format as single ones.
        const auto root = Make(fmt::format(R"(
children:
  Screen:
    Canvas: {{}}
    children:
      Content: {{rect: {{size: [100, {}]}}}}
  Mover:
    position: [0, 2, 0]
    AdaptableContentRatioMover:
      {{groundOffset: -4, adjustableContent: ../Screen/Content, upperRightPivot: ./Top, lowerLeftPivot: ./Bottom}}
    children:
      Top: {{position: [0, 10, 0]}}
      Bottom: {{}}
      Eye: {{active: false, Camera: {{}}}})",
                                           height));
        root->Find("Screen/Content")->Get<Engine::RectTransform>()->SetAnchoredPosition({0, scrolled});
        Step();
        const auto mover = root->Find("Mover");
        EXPECT_FLOAT_EQ(mover->Position().y, y) << height << " " << scrolled;
        // No field names the camera: it is found among the mover's children, even on an inactive
        // object.
        EXPECT_EQ(mover->Get<AdaptableContentRatioMover>()->Camera(), mover->Find("Eye")->Get<Engine::Camera>());
        root->Destroy();
    }
}

using TouchData = WidgetTest;

TEST_F(TouchData, SaysWhatTheFingerLandedOnAndWhetherItWentDownOrUpInThisFrame) {
    // The button covers 220 to 320 across and 430 to 530 up in pixels, so the finger stays on it
    // through the small move below.
    const auto button = Show("{rect: {size: 200}, Image: {}}");
    struct Seen {
        Engine::SceneObject* object;
        bool pressed, released;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [] {
        const auto& touch = Engine::Input::CurrentTouch();
        const auto data = KestruneInputModule::GetTouchEventData(touch.value());
        return Seen{data.pointer.pressedObject.Get(), data.pressed, data.released};
    };
    Engine::Input::FeedPointerDown({270, 480});
    Step();
    EXPECT_EQ(seen(), (Seen{button.Get(), true, false}));
    Engine::Input::FeedPointerMove({280, 470});
    Step();
    EXPECT_EQ(seen(), (Seen{button.Get(), false, false}));
    // In the step of the release the touch can still be read and still names the object it was
    // pressed on.
    Engine::Input::FeedPointerUp({280, 470});
    Step();
    EXPECT_EQ(seen(), (Seen{button.Get(), false, true}));
}

using DeviceAdaptation = WidgetTest;

TEST_F(DeviceAdaptation, PlatformSpecificObjectStaysOnlyWhereItIsMeantFor) {
    // This build goes by the Android setting.
    EXPECT_TRUE(Make("PlatformSpecificEnable: {enableOnAndroid: true, enableOnIOS: false}")->IsActiveSelf());
    EXPECT_FALSE(Make("PlatformSpecificEnable: {enableOnAndroid: false, enableOnIOS: true}")->IsActiveSelf());
}

} // namespace
