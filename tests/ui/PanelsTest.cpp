/*
 * Checks a tooltip, tabs, a scroller and a letterbox, each built from an inline layout. The tests
 * act through taps or direct calls and compare which objects are shown or where they lie, playing
 * time only where a movement has to finish. Switching the root off and on stands for closing and
 * reopening a panel.
 */
#include "engine/WidgetTest.h"
#include "ui/layout/UIContentScroller.h"
#include "ui/toggles/TabUI.h"
#include "ui/transitions/CinematicUI.h"

namespace {

class Panels : public WidgetTest {
public:
    // Parents count as well, so an active page under a hidden root is not shown.
    bool IsShown(std::string_view path) const { return root->Find(path)->IsActiveInHierarchy(); }
};

TEST_F(Panels, ATooltipIsToggledByItsButtonAndGivesWayToAnother) {
    Show(R"(
rect: fill
children:
  Left: {rect: {anchor: [0, 0, 0.5, 1]}, Image: {}, Button: {}, Tooltip: {container: ../LeftHint, openButton: .}}
  Right: {rect: {anchor: [0.5, 0, 1, 1]}, Image: {}, Button: {}, Tooltip: {container: ../RightHint, openButton: .}}
  LeftHint: {}
  RightHint: {})");
    // On a screen 540 wide the buttons meet at x 270, so 100 hits Left and 400 hits Right.
    const auto tapAt = [this](float x) {
        Tap({x, 480});
        return std::pair(IsShown("LeftHint"), IsShown("RightHint"));
    };
    EXPECT_EQ(tapAt(100), std::pair(true, false));
    EXPECT_EQ(tapAt(100), std::pair(false, false));
    EXPECT_EQ(tapAt(100), std::pair(true, false));
    // The left hint is open at this point, so a single tap must close it and open the right one.
    EXPECT_EQ(tapAt(400), std::pair(false, true));
}

TEST_F(Panels, TabsShowOnePageAndStartOverWhenReopened) {
    Show(R"(
rect: fill
TabUI: {}
children:
  Left: {use: Kit/Tab, contents: ../LeftPage, rect: {anchor: [0, 0, 0.5, 1]}}
  Right: {use: Kit/Tab, contents: ../RightPage, rect: {anchor: [0.5, 0, 1, 1]}}
  LeftPage: {}
  RightPage: {})");
    const auto pages = [this] { return std::pair(IsShown("LeftPage"), IsShown("RightPage")); };
    Tap({400, 480});
    EXPECT_EQ(pages(), std::pair(false, true));

    root->SetActive(false);
    root->SetActive(true);
    // Reopening alone, with no tap, brings back the first page.
    EXPECT_EQ(pages(), std::pair(true, false));

    At<TabButtonUI>("Right").SetInteractable(false);
    Tap({400, 480});
    EXPECT_EQ(pages(), std::pair(true, false));
}

TEST_F(Panels, AScrollerStopsAtItsLastPositionAndSnapsWhileHidden) {
    Show("{UIContentScroller: {content: ./Content, positions: [[0, 0], [300, 80]], ignoreY: true}, children: {Content: "
         "{}}}");
    auto& scroller = At<UIContentScroller>(".");
    const auto& content = At<Engine::RectTransform>("Content");
    EXPECT_TRUE(scroller.TweenToNext());
    // There are two positions, so the first call goes from 0 to 1 and the second finds none left
    // and returns false.
    EXPECT_FALSE(scroller.TweenToNext());
    EXPECT_LT(content.AnchoredPosition().x, 300);
    Play(1.1f);
    // The second position is [300, 80], and ignoreY keeps its 80 out.
    EXPECT_EQ(content.AnchoredPosition(), Engine::Vec2(300, 0));

    root->SetActive(false);
    // Hiding puts the content back at the first position. The TweenTo below then arrives without
    // any time played, as the scroller is hidden.
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    scroller.TweenTo(1);
    EXPECT_EQ(content.AnchoredPosition().x, 300);
}

TEST_F(Panels, TheLetterboxIsActiveUntilItsBarsAreOutAgain) {
    Show(R"(
rect: fill
active: false
CinematicUI: {top: ./Top, bot: ./Bottom}
children:
  Top: {rect: {anchor: fill-top, height: 200, pivot: bottom}}
  Bottom: {rect: {anchor: fill-bottom, height: 200, pivot: top}})");
    auto& letterbox = At<CinematicUI>(".");
    letterbox.Enable(true);
    Play(1.1f);
    // The bars are in at full height: 200 layout units make 100 pixels here, so the top one spans
    // 860 to 960.
    EXPECT_EQ(Edges("Top"), (std::array{0, 860, 540, 960}));
    EXPECT_EQ(Edges("Bottom"), (std::array{0, 0, 540, 100}));

    letterbox.Enable(false);
    Play(0.5f);
    // Halfway out the letterbox still counts as active. After 1.1 seconds in all it is done, and
    // the root is inactive as it was at the start.
    EXPECT_TRUE(letterbox.Active());
    Play(0.6f);
    EXPECT_FALSE(letterbox.Active() || root->IsActiveSelf());
}

} // namespace
