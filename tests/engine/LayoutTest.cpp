/*
 * Checks where widgets end up on the screen, from plain anchored rectangles to rows, grids and
 * nested fitters. Each test shows a widget tree written as scene text, may change it and step a
 * frame, then compares edges in screen pixels or sizes in layout units.
 */
#include "engine/WidgetTest.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"

using namespace Engine;

namespace {

using Box = std::array<int, 4>;

class Layout : public WidgetTest {};

class LayoutCounter final : public Widget {
public:
    void UpdateLayout() override { ++runs; }
    int runs = 0;
};

TEST_F(Layout, RectanglesHangOnTheirAnchors) {
    // Boxes are left, bottom, right, top in pixels, and here two layout units make one pixel. For
    // the second case, 200 by 100 becomes 100 by 50 around (270, 480 - 20), which gives 220, 435,
    // 320, 485.
    const std::pair<const char*, Box> cases[] = {
        {"fill", {0, 0, 540, 960}},
        {"{size: [200, 100], pos: [0, -40]}", {220, 435, 320, 485}},
        {"{anchor: top-left, pos: [40, -40], size: 120}", {20, 880, 80, 940}},
        {"{anchor: bottom-right, margin: 20, size: 100}", {480, 10, 530, 60}},
        {"{margin: [10, 20, 30, 40]}", {5, 20, 525, 950}},
        {"{anchor: fill-top, height: 140, margin: [48, 20]}", {24, 880, 516, 950}},
        {"{anchor: [0.5, 0, 1, 0.5], margin: 20, pivot: top-right}", {280, 10, 530, 470}},
    };
    for (const auto& [rect, expected] : cases) {
        Show(std::string("rect: ") + rect);
        EXPECT_EQ(Edges("."), expected) << rect;
    }
}

TEST_F(Layout, FollowsTheScreenEvenWhileInactive) {
    Show(R"(
SafeArea: {}
children:
  Corner: {active: false, rect: {anchor: top-right, size: 100}})");
    Screen::Resize({1080, 2400}, 90, 30);
    Step();
    // The safe area loses 90 pixels at the top and 30 at the bottom: 2400 - 90 = 2310.
    EXPECT_EQ(Edges("."), (Box{0, 30, 1080, 2310}));
    EXPECT_EQ(Edges("Corner"), (Box{980, 2210, 1080, 2310}));
}

TEST_F(Layout, MovingKeepsTheWorldPlaceOrTheAnchoredOne) {
    Show(R"(
children:
  Panel: {rect: {anchor: bottom-left, size: 400}}
  Kept: {rect: {anchor: top-right, size: 100}}
  Hung: {rect: {anchor: top-right, size: 100, pos: [-20, 0]}})");
    const auto copy = Instantiate(*root->Find("Hung"), root->Find("Panel"));
    copy->SetName("Copy");
    root->Find("Kept")->SetParent(root->Find("Panel"), Keep::World);
    root->Find("Hung")->SetParent(root->Find("Panel"), Keep::Local);
    // Kept stays at the screen's corner, while Hung takes its offset of -20 to the panel's corner
    // at pixel 200: 200 - 10 = 190.
    EXPECT_EQ(Edges("Panel/Kept"), (Box{490, 910, 540, 960}));
    EXPECT_EQ(Edges("Panel/Hung"), (Box{140, 150, 190, 200}));
    EXPECT_EQ(Edges("Panel/Copy"), Edges("Panel/Hung"));

    root->Find("Panel/Hung")->SetPosition({100, 100, 0});
    EXPECT_EQ(At<RectTransform>("Panel/Hung").AnchoredPosition(), Vec2(-200, -200));
}

TEST_F(Layout, RowSharesSpareRoomAndClosesGaps) {
    Show(R"(
rect: {anchor: bottom-left, size: [1000, 200]}
RowLayout: {spacing: 20, padding: 20}
children:
  Icon: {rect: {size: 100}}
  Name: {}
  Price: {rect: {size: 80}, LayoutElement: {flex: 3}}
  Badge: {rect: {anchor: top-right, size: 40}, LayoutElement: {ignore: true}})");
    EXPECT_EQ(Edges("Icon"), (Box{10, 25, 60, 75}));
    // Padding, two gaps and Icon leave 1000 - 40 - 40 - 100 = 820 units, shared 1 to 3 as 205 and
    // 615. Badge is ignored and takes no share.
    EXPECT_NEAR(At<RectTransform>("Name").Width(), 205, 0.1);
    EXPECT_NEAR(At<RectTransform>("Name").Height(), 160, 0.1);
    EXPECT_NEAR(At<RectTransform>("Price").Width(), 615, 0.1);
    EXPECT_EQ(Edges("Badge"), (Box{480, 80, 500, 100}));

    root->Find("Icon")->SetActive(false);
    Step();
    EXPECT_EQ(Edges("Name")[0], 10);
}

TEST_F(Layout, GridWrapsAndCentresItsLastRow) {
    Show(R"(
rect: {anchor: top-left, width: 640}
GridLayout: {cell: 200, spacing: 20}
SizeFitter: {height: true}
children:
  Cell${i}: {repeat: 4})");
    // Three cells and two gaps fill the 640 units exactly, so the fourth wraps. Two rows need 420
    // units, or 210 pixels.
    EXPECT_EQ(Edges("."), (Box{0, 750, 320, 960}));
    EXPECT_EQ(Edges("Cell2"), (Box{220, 860, 320, 960}));
    EXPECT_EQ(Edges("Cell3"), (Box{110, 750, 210, 850}));
}

TEST_F(Layout, NestedFittersSettleInOneFrameAndThenRest) {
    Show(R"(
rect: {anchor: top, width: 400}
ColumnLayout: {spacing: 10}
SizeFitter: {height: true}
children:
  Card:
    ColumnLayout: {padding: 20}
    SizeFitter: {height: true}
    children:
      Body: {Label: {text: Short, size: 50}, SizeFitter: {height: true}}
  Footer: {rect: {height: 100}})");
    // One line of text takes 50 units, with 40 of padding, a gap of 10 and the footer's 100 around
    // it. The second line adds 60.
    EXPECT_NEAR(At<RectTransform>(".").Height(), 200, 0.1);

    const auto counter = root->Add<LayoutCounter>();
    At<Label>("Card/Body").SetText("Two lines that must wrap");
    Step();
    EXPECT_NEAR(At<RectTransform>(".").Height(), 260, 0.1);

    // The count restarts after the layout has settled, so setting the same text again must cause
    // no further pass.
    counter->runs = 0;
    At<Label>("Card/Body").SetText("Two lines that must wrap");
    Step(5);
    EXPECT_EQ(counter->runs, 0);
}

} // namespace
