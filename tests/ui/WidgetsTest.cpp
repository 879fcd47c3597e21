/*
 * Tests widgets one at a time, each set up in a few lines and driven by touches, direct calls or
 * played time. The RepeatButton fixture puts a button in a scrolling list and counts clicks,
 * repeats and ends, and these counts tell a tap from a hold or a drag. The remaining tests share
 * no state and range from badges, bars and toggles to a cyclic selector, flying icons and safe
 * area layout. The last one checks the escaping of a mail link and needs no scene.
 */
#include "engine/WidgetTest.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/adaptation/KeepInsideSafeArea.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/bars/SegmentedFillBarUI.h"
#include "ui/feedback/UIFakeParticles.h"
#include "ui/layout/HorizontalCenteredLayoutGroup.h"
#include "ui/settings/Email.h"
#include "ui/toggles/ObservableToggleGroup.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/ButtonClickRepeater.h"
#include "ui/widgets/CyclicSelectionUI.h"
#include "ui/widgets/NotificationBadge.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr Engine::Vec2 Middle{270, 480};

class RepeatButton : public WidgetTest {
public:
    RepeatButton() {
        Show(R"(
rect: fill
ScrollView: {}
children:
  Content:
    rect: {size: [1080, 4000]}
    children:
      Buy: {use: Kit/Button, ButtonClickRepeater: {}})");
        repeater = root->GetInChildren<ButtonClickRepeater>();
        // Clicks from the repeater and from the plain button go into one count, so a tap reported
        // by both would show up as 2.
        repeater->OnClick.Add(this, [this] { ++clicks; });
        repeater->Button()->OnClick.Add(this, [this] { ++clicks; });
        repeater->OnRepeatClick.Add(this, [this] { ++repeats; });
        repeater->OnRepeatClickEnd.Add(this, [this] { ++ends; });
    }

    Engine::Ref<ButtonClickRepeater> repeater;
    int clicks = 0;
    int repeats = 0;
    int ends = 0;
};

TEST_F(RepeatButton, TapClicksOnceAndEndsLater) {
    Tap(Middle);
    EXPECT_EQ(std::tuple(clicks, repeats, ends), std::tuple(1, 0, 0));
    Play(0.6f);
    // The end is not raised with the click but follows by itself within 0.6 seconds.
    EXPECT_EQ(std::tuple(clicks, repeats, ends), std::tuple(1, 0, 1));
}

TEST_F(RepeatButton, HoldRepeatsAfterHalfASecondAndThenQuickly) {
    Engine::Input::FeedPointerDown(Middle);
    Play(0.45f);
    EXPECT_EQ(repeats, 0);
    Play(0.55f);
    Lift();
    // There is no repeat at 0.45 seconds and there are five after a full second. Lifting the
    // finger then raises the end, but no click.
    EXPECT_EQ(std::tuple(clicks, repeats, ends), std::tuple(0, 5, 1));
}

TEST_F(RepeatButton, DragScrollsTheListInsteadOfBuying) {
    Pull(Middle, {270, 700});
    // The finger rests for a second after the drag, long enough for a hold to repeat, and still
    // nothing may be bought.
    Play(1);
    Lift();
    EXPECT_EQ(clicks + repeats, 0);
    // The finger moved 220 pixels, which is 440 units on a canvas with two units to a pixel.
    EXPECT_GT(At<Engine::RectTransform>("Content").AnchoredPosition().y, 300);
}

TEST_F(RepeatButton, HidingItWhileHeldDoesNotSwallowTheNextTap) {
    Engine::Input::FeedPointerDown(Middle);
    Play(0.7f);
    repeater->SetActive(false);
    // The finger goes up while the button is hidden, so the broken-off hold must not be left
    // pending and cost the next tap its click.
    Lift();
    repeater->SetActive(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

using Widgets = WidgetTest;

TEST_F(Widgets, BadgeCapsItsCountAndHidesAtZero) {
    const auto badge = NotificationBadgeManager::InstantiateBadge(*canvas);
    for (const auto& [count, text] : {std::pair{0, "0"}, {99, "99"}, {100, "99+"}}) {
        badge->SetBadgeCount(count);
        // Inactive children are searched too, because the badge is hidden at 0 while its label
        // still has to read "0".
        EXPECT_EQ(badge->GetInChildren<Engine::Label>(Engine::Search::IncludeInactive)->Text(), text);
        EXPECT_EQ(badge->IsActiveSelf(), count > 0);
    }
}

TEST_F(Widgets, TextBarIsCompleteFromItsGoalOn) {
    const auto bar = Show("use: Kit/TextBar")->Get<TextContinuousFillBarUI>();
    // Past the goal the text keeps the real amount, as in 13/10, and a goal of 0 counts as
    // reached.
    for (const auto& [current, goal, text, isComplete] :
         {std::tuple{2.5f, 10.0f, "2.5/10", false}, {13, 10, "13/10", true}, {0, 0, "0/0", true}}) {
        bar->UpdateSlider(current, goal);
        EXPECT_EQ(At<Engine::Label>("Label").Text(), text);
        EXPECT_EQ(bar->IsComplete(), isComplete) << text;
    }
}

TEST_F(Widgets, SegmentedBarRoundsAsItIsTold) {
    // With five steps, 0.5 is 2.5 segments and 0.7 is 3.5. Round gives 2 and 4, so a half goes to
    // the even neighbour.
    for (const auto& [rounding, atHalf, atSevenTenths] : {std::tuple{"Floor", 2, 3}, {"Ceil", 3, 4}, {"Round", 2, 4}}) {
        Show(fmt::format("Image: {{}}\nSegmentedFillBarUI: {{steps: [., ., ., ., .], fillRoundingBehaviour: {}}}",
                         rounding));
        EXPECT_EQ(At<SegmentedFillBarUI>(".").GetFill(0.5f), atHalf) << rounding;
        EXPECT_EQ(At<SegmentedFillBarUI>(".").GetFill(0.7f), atSevenTenths) << rounding;
    }
}

TEST_F(Widgets, ToggleGroupReportsOnlyRealChanges) {
    Show(R"(
rect: fill
ObservableToggleGroup: {}
children:
  One: {use: Kit/Toggle, value: 1}
  Ten: {use: Kit/Toggle, value: 10})");
    std::vector<int> values;
    At<ObservableToggleGroup>(".").OnToggleChange.Add(
        this, [&](KestValuedToggle& toggle) { values.push_back(toggle.Value()); });
    for (const char* name : {"One", "Ten", "Ten"}) {
        At<Engine::Button>(name).Click();
    }
    // One is selected from the start, so clicking it reports nothing, and neither does the second
    // click on Ten.
    EXPECT_THAT(values, ElementsAre(10));
    EXPECT_FALSE(At<KestValuedToggle>("One").Selected());
}

using LetterSelector = CyclicSelectionUI<char>;
// The alias gives this instance of the template a plain name, by which the layout below can ask
// for it.
ENGINE_REGISTER(LetterSelector);

TEST_F(Widgets, SelectorWrapsAroundAndHeedsOnlyFlatSwipes) {
    Make("KestFingerScript: {}");
    Show(R"(
LetterSelector: {nextElementButton: ./Next, previousElementButton: ./Back, disableTransitionAnimation: true}
children:
  Next: {use: Kit/IconButton}
  Back: {use: Kit/IconButton})");
    auto& selector = At<LetterSelector>(".");
    std::vector<char> letters{'a', 'b', 'c'};
    std::string visited = "a";
    // Both callbacks read live data. The current letter is the last one in visited, which grows
    // with each change, so the selector and the test stay in step.
    selector.Setup([&] { return letters; }, [&] { return visited.back(); });
    selector.OnTargetChanged.Add(this, [&](char letter) { visited += letter; });

    selector.GoToPreviousElement();
    selector.GoToNextElement();
    // The buttons have led from a back to c and on to a again. The first swipe is too steep and is
    // ignored, the second goes back to c, and the third, to the left, goes on to a.
    for (const Engine::Vec2& swipe : {Engine::Vec2{100, 60}, {100, 40}, {-100, 0}}) {
        Pull({200, 200}, Engine::Vec2{200, 200} + swipe);
        Lift();
    }
    // With no letters left, going to the current element must report nothing, so visited stays as
    // it was.
    letters.clear();
    selector.GoToCurrentElement();
    EXPECT_EQ(visited, "acaca");
}

TEST_F(Widgets, SlidingCoverHidesTheScreenWhenItCallsBack) {
    const auto cover = Show("{use: UI/Hud/SlidingCover, active: false}")->Get<UITransition>();
    std::vector<int> leftEdges;
    cover->Transition(true, [&] { leftEdges.push_back(Edges(".")[0]); });
    // The cover starts wholly to the left of the screen, with its right edge no further than 0.
    EXPECT_LE(Edges(".")[2], 0);
    Play(1);
    // A single entry shows that the callback ran once, and its value that the cover's left edge
    // was within a pixel of the screen's.
    EXPECT_THAT(leftEdges, ElementsAre(testing::AllOf(testing::Ge(-1), testing::Le(0))));
    EXPECT_FALSE(cover->IsActiveSelf() || cover->TransitionInProgress());
}

TEST_F(Widgets, EveryFlyingIconArrivesUnlessTheStreamIsStopped) {
    const auto stream = Show(R"(
use: UI/Feedback/FlyingIcons
UIFakeParticles: {destination: ./Counter}
children:
  Counter: {rect: {anchor: top-left, size: 80}})")
                            ->Get<UIFakeParticles>();
    // Counted before any icon exists, so the last check can tell that no icon is left behind.
    const int ownChildren = root->ChildCount();
    int arrivals = 0;
    stream->OnParticleReachedDestination.Add(this, [&] { ++arrivals; });
    // Of the 200 asked for, 80 are made. The return value is the number made, and that many must
    // arrive.
    EXPECT_EQ(stream->CreateAndPlay(200), 80);
    Play(4);
    EXPECT_EQ(arrivals, 80);

    stream->CreateAndPlay(10, Engine::Vec2(500, 50));
    Play(0.2f);
    stream->StopParticles();
    Play(4);
    // The second stream was stopped after 0.2 seconds, so none of its ten icons adds to the count.
    EXPECT_EQ(arrivals, 80);
    EXPECT_EQ(root->ChildCount(), ownChildren);
}

TEST_F(Widgets, ElementUnderANotchMovesDownAndPadsItsList) {
    Engine::Screen::Resize({1080, 1920}, 90);
    Step();
    Show(R"(
rect: fill
ColumnLayout: {}
LayoutGroupContentTopSafeAreaAdjustment: {keepInsideSafeArea: ./Bar, layoutGroup: .}
children:
  Bar: {rect: {anchor: fill-top, height: 100}, LayoutElement: {ignore: true}, KeepInsideSafeArea: {}})");
    // The screen is 1920 high and the notch takes 90, so the bar's top edge comes down to 1830.
    // The bar is ignored by the list's layout, which is why the list needs a padding of its own.
    EXPECT_EQ(Edges("Bar")[3], 1830);
    EXPECT_EQ(At<Engine::LayoutGroup>(".").Padding().top, 90);
}

TEST_F(Widgets, CenteredRowShowsOnlyItsFirstElements) {
    Show(R"(
rect: {size: 400}
HorizontalCenteredLayoutGroup: {paddingX: 10}
children:
  Item${i}: {repeat: 3, rect: {size: 100}})");
    At<HorizontalCenteredLayoutGroup>(".").UpdateLayout(2);
    // The two shown items lie evenly about the centre, 102.5 apart. Item2 is beyond the count of 2
    // and is switched off.
    EXPECT_EQ(root->Find("Item0")->LocalPosition().x, -51.25f);
    EXPECT_EQ(root->Find("Item1")->LocalPosition().x, 51.25f);
    EXPECT_FALSE(root->Find("Item2")->IsActiveSelf());
}

TEST(Email, EscapesEverythingButTheAddress) {
    // The plus sign in the address stays, while the one in the subject becomes %2B. The é takes
    // two escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(Email::GetEmailString("a+b@example.com", "1 + 1", "é&\n"),
              "mailto:a+b@example.com?subject=1%20%2B%201&body=%C3%A9%26%0A");
}

} // namespace
