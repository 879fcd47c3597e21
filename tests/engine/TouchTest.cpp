/*
 * Plays presses, drags, lifts, cancels and wheel turns against small scenes and checks which
 * object reacts. A test builds its scene from a template with Show or Make, attaches counters,
 * moves the finger and compares counts, positions or edges. Paths such as "." are looked up from
 * root, so tests that use Make for the tapped object assign root themselves. The later tests also
 * compare ScreenSurvey's list of items with what can be seen or tapped.
 */
#include "engine/WidgetTest.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSurvey.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// The centre of a screen of 540 by 960 pixels, with y pointing up. Template sizes are in canvas
// units of half a pixel, so a rect of size 200 covers 100 pixels, or 50 to either side of this
// point.
constexpr Vec2 Middle{270, 480};

/// Ten rows of 200 in a view of 800, which spans y 280 to 680 on the screen.
constexpr const char* List = R"(
rect: {size: 800}
ScrollView: {}
children:
  Content:
    rect: fill-top
    ColumnLayout: {}
    SizeFitter: {height: true}
    children:
      Row${i}: {repeat: 10, rect: {height: 200}, Button: {}})";

// Counts pointer clicks and runs of its "Count" action in the same number, so a test can reach it
// by touch or by a button's onClick list.
class ClickCounter final : public Component, public PointerHandler {
public:
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    void Describe(Fields& fields) override {
        fields.Action("Count", this, [](ClickCounter* counter) { ++counter->clicks; });
    }
    int clicks = 0;
};

class Touches : public WidgetTest {
public:
    // The button must exist already, so call this after the scene is built. Buttons registered
    // here share one count.
    void CountClicks(std::string_view path) {
        At<Button>(path).OnClick.Add(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Touches, ButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Show("{rect: {size: 200}, Button: {}, children: {Icon: {Image: {}}}}");
    CountClicks(".");
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // At the very edge, from which the held button dips away.
    Pull(Middle + 49.0f, Middle + 49.0f);
    Lift();
    EXPECT_EQ(clicks, 2);

    // A click needs both ends on the button: sliding off, sliding on from outside and a cancelled
    // touch all leave the count at 2.
    Pull(Middle, Middle + 100.0f);
    Lift();
    Pull(Middle + 100.0f, Middle);
    Lift();
    Pull(Middle, Middle);
    Input::FeedPointerCancel();
    Step(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, ButtonRunsTheActionsOfItsTemplate) {
    // A bare name finds the action on the button's parent here, while '../Other:Count' names a
    // path first and the action after the colon. The counters are added after Show, so the names
    // have to be resolved later than loading.
    Show("children: {Other: {}, Button: {Button: {onClick: [Count, '../Other:Count', Absent]}}}");
    const auto above = root->Add<ClickCounter>();
    const auto beside = root->Find("Other")->Add<ClickCounter>();
    ExpectError("no action 'Absent'");
    Tap(Middle);
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(beside->clicks, 1);
}

TEST_F(Touches, LocksAndCoversStopAClick) {
    // Shade stands before Button in the tree, so it is the canvas order of 5 that puts it on top.
    // Its image is clear and still stops the touch.
    Show(R"(
CanvasGroup: {}
children:
  Shade: {active: false, Canvas: {order: 5}, Image: {color: clear}}
  Button: {rect: {size: 200}, Button: {}})");
    CountClicks("Button");
    // Each entry puts its obstacle up for true and takes it down for false. Input::SetBlocked
    // already has that form.
    const std::function<void(bool)> obstacles[] = {
        [&](bool isUp) { At<Button>("Button").SetInteractable(!isUp); },
        [&](bool isUp) { At<CanvasGroup>(".").SetInteractable(!isUp); },
        [&](bool isUp) { At<CanvasGroup>(".").SetTouchable(!isUp); },
        [&](bool isUp) { root->Find("Shade")->SetActive(isUp); },
        Input::SetBlocked,
    };
    // The second tap proves that the obstacle was what stopped the first, and that taking it down
    // restores the button for the next round.
    for (const auto& setObstacle : obstacles) {
        clicks = 0;
        setObstacle(true);
        Tap(Middle);
        setObstacle(false);
        // The pointer difference is the index of the obstacle, shown when the check fails.
        EXPECT_EQ(clicks, 0) << &setObstacle - obstacles;
        Tap(Middle);
        EXPECT_EQ(clicks, 1) << &setObstacle - obstacles;
    }

    // Here the cover appears between press and lift. The count stays at the 1 left by the last
    // round of the loop.
    Pull(Middle, Middle);
    root->Find("Shade")->SetActive(true);
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AButtonMayVanishOrThrowUnderTheFinger) {
    Show("{rect: {size: 200}, Button: {}}");
    CountClicks(".");
    Pull(Middle, Middle);
    root->Destroy();
    // Lets a frame pass with the finger still down, so that the lift comes after the button is
    // gone.
    Step();
    Lift();
    EXPECT_EQ(clicks, 0);

    Show("{rect: {size: 200}, Button: {}}");
    CountClicks(".");
    // Added after the counting handler, which has therefore run by the time this one throws. The
    // second tap shows that the button still works afterwards.
    At<Button>(".").OnClick.Add(this, [] { throw InvalidOperation("broken handler"); });
    ExpectError("broken handler");
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, DraggingARowScrollsTheListAndGlidesOn) {
    Show(List);
    CountClicks("Content/Row2");
    // Rows are 100 pixels high and the view's top is at 680, so Row2 spans 380 to 480 and the
    // finger lands in its middle. The drag belongs to the list, so the row gets no click.
    Pull({270, 430}, {270, 530});
    const float atLifting = At<ScrollView>(".").VerticalPosition();
    // Position 1 is the top and 0 the bottom. The finger moves 100 pixels, or 200 units, and the
    // list can scroll 2000 - 800 = 1200 units, which gives about 0.83.
    EXPECT_NEAR(atLifting, 1 - 200.0 / 1200, 0.04);
    Lift();
    Play(0.3f);
    EXPECT_LT(At<ScrollView>(".").VerticalPosition(), atLifting - 0.1f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, AListSpringsBackClipsTouchesAndCanBeFrozen) {
    Show(List);
    // The list is at its top already, so this pulls it past its end. Following the finger fully
    // would bring its top edge from 680 to 480; it has to lag behind and stay above 500.
    Pull({270, 600}, {270, 400});
    // Edges are in the order left, bottom, right, top, so index 3 is the top edge.
    EXPECT_LT(Edges("Content")[3], 660);
    EXPECT_GT(Edges("Content")[3], 500);
    Lift();
    Play(1);
    EXPECT_EQ(Edges("Content")[3], 680);

    // Row3 spans 280 to 380. Row4 continues below it, but 270 is outside the view and finds
    // nothing.
    EXPECT_EQ(EventSystem::HandlerAt({270, 290}), root->Find("Content/Row3"));
    EXPECT_FALSE(EventSystem::ObjectAt({270, 270}));

    // At position 0 the content's bottom edge rests on the view's, at 280. The disabled list must
    // not move from there, and it still clips: the rows reach up to 1280, yet 700 finds nothing.
    At<ScrollView>(".").SetVerticalPosition(0);
    At<ScrollView>(".").SetEnabled(false);
    Pull({270, 600}, {270, 400});
    Lift();
    EXPECT_EQ(Edges("Content")[1], 280);
    EXPECT_FALSE(EventSystem::ObjectAt({270, 700}));
}

TEST_F(Touches, TheWheelAndTheScrollbarMoveAList) {
    Show(R"(
ScrollView: {scrollbar: ./Bar}
children:
  Content: {rect: {anchor: fill-top, height: 3840}}
  Bar: {rect: {anchor: fill-right, width: 40}, Scrollbar: {handle: ./Handle}, children: {Handle: {Image: {}}}})");
    // The screen shows 1920 of the content's 3840 units, so the handle takes half of the bar's 960
    // pixels and starts at the top.
    EXPECT_EQ(Edges("Bar/Handle"), (std::array{520, 480, 540, 960}));
    // The handle has 480 pixels of free travel, so 240 down is half way.
    Pull({530, 800}, {530, 560});
    Lift();
    EXPECT_NEAR(At<ScrollView>(".").VerticalPosition(), 0.5, 0.01);

    // Far enough to reach the end, where the handle must stop at the bottom of the bar.
    Input::FeedWheel(-100);
    Step();
    EXPECT_EQ(Edges("Bar/Handle"), (std::array{520, 0, 540, 480}));
}

TEST_F(Touches, TogglesOfAGroupExcludeEachOther) {
    Show(R"(
RowLayout: {}
ToggleGroup: {}
children:
  Left: {Toggle: {"on": true, group: ..}}
  Right: {Toggle: {group: ..}})");
    // Both taps hit Right. The second shows that tapping the toggle that is on does not switch it
    // off.
    Tap({400, 480});
    Tap({400, 480});
    EXPECT_FALSE(At<Toggle>("Left").IsOn());
    EXPECT_TRUE(At<Toggle>("Right").IsOn());
}

TEST_F(Touches, SliderFollowsTheFingerWithinItsRange) {
    Show("{rect: {size: [400, 100]}, Image: {}, Slider: {max: 10, fill: ., interactable: true}}");
    // The slider is 200 pixels wide, from 170 to 370, so 220 is a quarter of the way and gives 2.5
    // of 10.
    Tap({220, 480});
    EXPECT_NEAR(At<Slider>(".").Value(), 2.5, 0.01);
    // Ends well past the right edge, where the fill must stay at 1.
    Pull(Middle, {530, 480});
    Lift();
    EXPECT_EQ(At<Image>(".").Fill(), 1);
}

TEST_F(Touches, CollidersAndWorldCanvasesAreTappedUnlessTheOverlayIsInTheWay) {
    Make("{position: [0, 0, -10], Camera: {}}");
    const auto crate = Make("BoxCollider: {size: 2}")->Add<ClickCounter>();
    root = Make("{position: [0, 3, 0], scale: 0.01, rect: {size: 100}, Canvas: {mode: world}, Button: {}}");
    CountClicks(".");
    Tap(Middle);
    // The canvas is 3 up at a distance of 10, hence 0.3. Dividing by the tangent of half the
    // camera's vertical angle gives the share of the half screen of 480 pixels: about 348 above
    // the middle, at y 828.
    Tap({270, 480 + 480 * 0.3f / std::tan(glm::radians(22.5f))});
    EXPECT_EQ(crate->clicks, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ScreenSurvey::Items().size(), 2u);

    // The overlay image now lies over the crate, so the tap must not reach it.
    Show("Image: {}");
    Tap(Middle);
    EXPECT_EQ(crate->clicks, 1);
}

TEST_F(Touches, TheSurveyListsTheWorldsTappableThingsInTheOrderOfTheTreeAndOnlyThoseThatTakeATouch) {
    Make("{position: [0, 0, -10], Camera: {}}");
    const auto crates = Make(R"(
children:
  First: {position: [-2, 0, 0], BoxCollider: {}}
  Second: {position: [2, 0, 0], BoxCollider: {}}
  Off: {BoxCollider: {enabled: false}}
  Hidden: {active: false, BoxCollider: {}})");
    for (SceneObject& crate : crates->Children()) {
        crate.Add<ClickCounter>();
    }
    // The first now comes to life after the second.
    crates->Find("First")->SetActive(false);
    crates->Find("First")->SetActive(true);
    const auto names = [] {
        std::vector<std::string> names;
        for (const ScreenSurvey::Item& item : ScreenSurvey::Items()) {
            names.push_back(item.object->Name());
        }
        return names;
    };
    // The order is that of the tree, not that in which the objects became active. Off and Hidden
    // are left out although they have a click handler too.
    EXPECT_EQ(names(), (std::vector<std::string>{"First", "Second"}));

    // Moving, enabling and hiding objects must all show in the next survey, with no step in
    // between.
    crates->Find("Second")->SetSiblingIndex(0);
    crates->Find("Off")->Get<BoxCollider>()->SetEnabled(true);
    crates->Find("First")->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Second", "Off"}));
}

TEST_F(Touches, SortingOrderDecidesWhoIsOnTop) {
    // With equal orders the later sibling is on top, which is why moving First to the end brings
    // it forward. A higher order then outweighs the place in the tree.
    Show("children: {First: {Canvas: {order: 1}, Image: {}}, Second: {Canvas: {order: 1}, Image: {}}}");
    EXPECT_EQ(EventSystem::ObjectAt(Middle)->Name(), "Second");
    root->Find("First")->SetAsLastSibling();
    EXPECT_EQ(EventSystem::ObjectAt(Middle)->Name(), "First");
    At<Canvas>("Second").SetSortingOrder(2);
    EXPECT_EQ(EventSystem::ObjectAt(Middle)->Name(), "Second");
}

TEST_F(Touches, ACameraCanvasStaysInFrontOfItsCamera) {
    const auto camera = Make("Camera: {}");
    root = Make("{Canvas: {mode: camera}, children: {Corner: {rect: {anchor: top-left, size: 200}, Button: {}}}}");
    CountClicks("Corner");
    camera->SetPosition({5, 40, -30});
    camera->SetLocalEuler({20, 10, 0});
    // The canvas follows its camera during a step, so the edges are read after one.
    Step();
    EXPECT_EQ(Edges("Corner"), (std::array{0, 860, 100, 960}));
    Tap({50, 900});
    // With an empty mask the camera draws no layer, and what it does not show cannot be tapped:
    // the count stays at 1.
    camera->Get<Camera>()->SetCullingMask({});
    Tap({50, 900});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, OnlyATouchThatMovedIsASwipe) {
    std::vector<Vec2> swipes;
    EventSystem::OnSwipe().Add(this, [&](const Swipe& swipe) { swipes.push_back(swipe.distance); });
    Tap(Middle);
    Pull(Middle, Middle + Vec2(100, 40));
    Lift();
    // The tap adds no entry, and the distance runs from press to lift.
    EXPECT_EQ(swipes, std::vector{Vec2(100, 40)});
}

TEST_F(Touches, TheSurveyListsWhatThePlayerSees) {
    Show(R"(
children:
  Buy: {rect: {size: 200}, Button: {interactable: false}, children: {Caption: {Label: {text: <b>Buy</b>}}}}
  Faded: {CanvasGroup: {alpha: 0}, Label: {text: Faded}}
  Away: {rect: {size: 200, pos: [2000, 0]}, Label: {text: Away}})");
    // Faded has no opacity and Away lies 2000 units to the side of a screen 1080 units wide.
    const auto items = ScreenSurvey::Items();
    ASSERT_EQ(items.size(), 2u);
    // The button takes its text from the label inside it, without the tags. Being disabled, it
    // still counts as tappable and differs in isEnabled alone.
    EXPECT_EQ(items[0].text, "Buy");
    EXPECT_TRUE(items[0].isTappable && !items[0].isEnabled && !items[0].isCovered);

    const Ref<SceneObject> cover = Show("Image: {}");
    EXPECT_TRUE(ScreenSurvey::Items().at(0).isCovered);
    // Passing the cover makes the survey disregard it.
    EXPECT_FALSE(ScreenSurvey::Items(cover.Get()).at(0).isCovered) << "Seen through what covers it";
}

TEST_F(Touches, ANestedCanvasBelongsToTheOutermostCanvasAroundItWhereverItGoes) {
    const Ref<SceneObject> world = Make("{scale: 0.01, rect: {size: 100}, Canvas: {mode: world}}");
    Show("{rect: {size: 100}, Canvas: {}, Button: {}}");
    const Canvas& nested = At<Canvas>(".");
    // Asks anew on each call, since the moves below change the answer while the nested canvas
    // itself stays the same object.
    const auto rootOf = [&] { return nested.Root().Object().Name(); };
    EXPECT_EQ(rootOf(), canvas->Name());

    root->SetParent(world.Get());
    EXPECT_EQ(rootOf(), world->Name());
    EXPECT_EQ(nested.Mode(), CanvasMode::World);

    const Ref<SceneObject> holder = Make("{}");
    world->SetParent(holder.Get());
    // A canvas added further out takes over as root, and the nested one reports that root's mode
    // instead of the world mode it had before.
    const Ref<Canvas> outer = holder->Add<Canvas>();
    EXPECT_EQ(rootOf(), holder->Name());
    EXPECT_EQ(nested.Mode(), CanvasMode::Overlay);

    outer->DestroyComponent();
    // The root is checked after a step, once the destroyed component is gone.
    Step();
    EXPECT_EQ(rootOf(), world->Name());

    // With no canvas around it, the nested canvas is its own root.
    root->SetParent(nullptr);
    EXPECT_EQ(rootOf(), root->Name());
}

TEST_F(Touches, TheTappablesAreTheSurveysTappableItemsAlone) {
    Make("{position: [0, 0, -10], Camera: {}}");
    Make("{position: [-2, -3, 0], BoxCollider: {}}")->Add<ClickCounter>();
    Make("{position: [0, 3, 0], scale: 0.01, rect: {size: 100}, Canvas: {mode: world}, Button: {}}");
    // Buy lies under Cover and is still listed, and so is Half, which sticks out of its clip by
    // half its width. Above overlaps Cover but has the higher order. Faded and Untouchable must be
    // missing, as must Cover, an image without a button.
    Show(R"(
children:
  Buy: {rect: {size: 200, pos: [0, 300]}, Image: {}, Button: {}, children: {Caption: {Label: {text: Buy}}}}
  Off: {rect: {size: 100, pos: [-150, 0]}, Button: {interactable: false}}
  Faded: {rect: {size: 100, pos: [150, 0]}, CanvasGroup: {alpha: 0}, Button: {}}
  Untouchable: {rect: {size: 100, pos: [0, -150]}, CanvasGroup: {touchable: false}, Button: {}}
  Clipped: {rect: {size: 100, pos: [0, -300]}, Clip: {}, children: {Half: {rect: {size: 100, pos: [50, 0]}, Button: {}}}}
  Above: {rect: {size: 100, pos: [150, 300]}, Canvas: {order: 5}, Button: {}}
  Cover: {rect: {size: 300, pos: [0, 300]}, Image: {}})");
    // Reduces the tappable items to name, edges and enabled state, so that comparing two lists
    // also compares their order.
    const auto tappable = [](const std::vector<ScreenSurvey::Item>& items) {
        std::vector<std::tuple<std::string, std::array<float, 4>, bool>> found;
        for (const ScreenSurvey::Item& item : items) {
            if (item.isTappable) {
                const Rect& area = item.area;
                found.emplace_back(item.object->Name(), std::array{area.min.x, area.min.y, area.max.x, area.max.y},
                                   item.isEnabled);
            }
        }
        return found;
    };
    const auto tappables = ScreenSurvey::Tappables();
    EXPECT_EQ(tappable(tappables), tappable(ScreenSurvey::Items()));
    EXPECT_EQ(tappable(tappables).size(), 6u) << "the crate, the world's button, Buy, Off, Half and Above";
    // Counts the list unfiltered: the comparison above skips items that are not tappable and would
    // not notice them here.
    EXPECT_EQ(tappables.size(), 6u) << "and nothing else";
}

} // namespace
