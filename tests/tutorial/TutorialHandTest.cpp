#include "tutorial/TutorialHand.h"
#include "engine/WidgetTest.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/ScreenSurvey.h"

namespace {

/// A hand like the game's, whose glove draws back 46 design pixels between taps, over a target in the middle of the
/// screen: the whole target takes a touch unless something lies over part of it.
class PointingHand : public WidgetTest {
protected:
    /// The target is `Target`, under whatever `over` is.
    void PointAt(const std::string& target, const std::string& over) {
        Show("children:\n  Target: " + target + "\n  Over: " + over + R"(
  Hand:
    rect: fill
    TutorialHand: {pointer: ./Pointer, blocker: ./Blocker, stroke: 46}
    children:
      Blocker: {active: false, Image: {color: "#00000000"}}
      Pointer: {active: false, rect: {size: 0}}
)");
        root->Find("Hand")->Get<TutorialHand>()->PointAt(At<Engine::RectTransform>("Target"));
        Step(2);
    }

    /// The objects that a touch at each end of the fingertip's stroke reaches.
    std::vector<std::string> Reached() const {
        std::vector<std::string> reached;
        for (const Engine::Vec2& point : root->Find("Hand")->Get<TutorialHand>()->FingertipStroke()) {
            const auto handler = Engine::EventSystem::HandlerAt(point);
            reached.push_back(handler ? handler->Name() : "nothing");
        }
        return reached;
    }
};

TEST_F(PointingHand, TouchesWhatTheMiddleOfItsTargetTakesAtBothEndsOfItsStroke) {
    struct Case {
        const char* what;
        std::string target;
        std::string over;
        std::string control;
    };
    const std::vector<Case> cases{
        {"a plain button", "{rect: {size: [240, 110]}, Button: {}}", "{}", "Target"},
        // As the map's marker: a frame around the one button that does something.
        {"a frame round its button",
         "{rect: {size: [250, 145]}, Button: {}, children: {Buy: {rect: {size: [200, 65], pos: [0, -10]}, Button: "
         "{}}}}",
         "{}", "Buy"},
        // As the return mark over a tab, on the side that the wrist comes from.
        {"a badge over its edge", "{rect: {size: [100, 80]}, Button: {}}",
         "{rect: {size: [40, 30], pos: [30, -25]}, Image: {}}", "Target"},
    };
    for (const Case& each : cases) {
        PointAt(each.target, each.over);
        ASSERT_TRUE(root->Find("Hand")->Get<TutorialHand>()->IsShown()) << each.what;
        EXPECT_EQ(Reached(), std::vector<std::string>(2, each.control)) << each.what;
        root->Destroy();
        Step();
    }
}

TEST_F(PointingHand, ShowsAloneAndWhileItsTargetIsHiddenLetsAHandToldLaterShow) {
    const std::string hand = R"(
    rect: fill
    TutorialHand: {pointer: ./Pointer, blocker: ./Blocker, stroke: 46}
    children:
      Blocker: {active: false, Image: {color: "#00000000"}}
      Pointer: {active: false, rect: {size: 0}})";
    Show("children:\n  Floor: {rect: {size: [200, 100], pos: [0, 300]}, Button: {}}\n"
         "  Payload: {rect: {size: [200, 100], pos: [0, -300]}, Button: {}}\n  FloorHand:" +
         hand + "\n  PayloadHand:" + hand + "\n");
    TutorialHand& floorHand = *root->Find("FloorHand")->Get<TutorialHand>();
    TutorialHand& payloadHand = *root->Find("PayloadHand")->Get<TutorialHand>();
    floorHand.PointAt(At<Engine::RectTransform>("Floor"));
    payloadHand.PointAt(At<Engine::RectTransform>("Payload"));
    const auto shown = [&] { return std::pair(floorHand.IsShown(), payloadHand.IsShown()); };
    Step(2);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_TRUE(TutorialHand::AnyPoints());

    root->Find("Floor")->SetActive(false);
    Step(2);
    EXPECT_EQ(shown(), std::pair(false, true));
    root->Find("Floor")->SetActive(true);
    Step(2);
    EXPECT_EQ(shown(), std::pair(true, false));

    floorHand.Hide();
    Step(2);
    EXPECT_EQ(shown(), std::pair(false, true));
    payloadHand.Hide();
    EXPECT_FALSE(TutorialHand::AnyPoints());
}

} // namespace
