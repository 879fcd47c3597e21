/*
 * Tests how tutorial steps share one companion that speaks for them in big dialogues and small
 * bubbles. Bare steps are made under the running tutorial and ask to speak; the lender either
 * serves them at once or queues them until the step that holds the companion lets go. A shared
 * counter records how many speeches have called back, which is how the tests tell a speech that
 * was finished from one that was dropped. The last tests put buttons under a bubble and check
 * where it moves and what a tap reaches.
 */
#include "engine/input/EventSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "services/remote/RemoteSettings.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "tutorial/companion/TutorialCompanionController.h"

namespace {

constexpr const char* ThreePages = "Main/tutorial_greet_player_galaxy_01";
constexpr const char* OnePage = "Main/tutorial_help_launch_01";

// A step with no script of its own. It makes the inherited companion calls public, so that a test
// can make it speak, hold, borrow or hint at a chosen moment.
class TalkingStep final : public TutorialStep {
public:
    using TutorialStep::BorrowCompanion;
    using TutorialStep::Hint;
    using TutorialStep::HoldCompanion;
    using TutorialStep::IsCompanionFree;
    using TutorialStep::Say;

    explicit TalkingStep(TutorialStepId stepId) : id(stepId) { OnEnd.Add(this, &TalkingStep::Dismiss); }
    TutorialStepId StepId() const override { return id; }

private:
    TutorialStepId id;
};

class CompanionSpeech : public TutorialTest {
protected:
    CompanionSpeech() {
        Boot(QuietSave());
        EnterHangar();
        Play(1);
    }

    static TalkingStep& NewStep(TutorialStepId id) {
        return *Engine::SceneObject::Create("Step", &Tutorial().Object())->Add<TalkingStep>(id);
    }

    /// A step that keeps the companion until it ends, so that the steps made after it queue their requests.
    static TalkingStep& NewHolder() {
        TalkingStep& holder = NewStep(TutorialStepId::HelpLaunch);
        holder.HoldCompanion();
        return holder;
    }

    static Engine::Label& Text() { return *View()->Object().Find("//Text")->Get<Engine::Label>(); }
    /// The bubble's, at an anchor on the right.
    static Engine::Label& RightText() { return *View()->Object().Find("//Right/Panel/Text")->Get<Engine::Label>(); }
    static TutorialCompanionController& Lender() { return Tutorial().Companion(); }

    /// Taps through what is being said until the callback has run.
    void ReadUntilCalledBack(int calls) {
        // The pause of 0.6 seconds is longer than the half second after which a page is seen to
        // accept a tap again, so no tap here is lost to the double-tap guard. Twenty taps bound
        // the loop if the callback does not come.
        for (int taps = 0; callbacks < calls && taps < 20; ++taps) {
            Play(0.6f);
            TapCompanion();
        }
        ASSERT_EQ(callbacks, calls);
    }

    int callbacks = 0;
    const std::function<void()> count = [this] { ++callbacks; };
};

// Pages are counted from 0. Japanese is chosen because its characters take several bytes each, so
// typing by bytes would take longer than typing by characters.
TEST_F(CompanionSpeech, TypesCharactersAndGuardsAPageAgainstADoubleTap) {
    Engine::Localization::SetCurrentLanguageCode("ja");
    NewStep(TutorialStepId::HelpLaunch).Say(ThreePages, count);
    Play(1.1f);
    EXPECT_EQ(Text().VisibleCharacters(), 0);
    // The page has 13 characters in 39 bytes.
    Play(0.4f);
    // The first page is fully typed by now, so this tap turns to page 1. Had the typing counted
    // bytes, the tap would only have completed page 0.
    TapCompanion();
    ASSERT_TRUE(IsSaying(ThreePages, 1));

    TapCompanion();
    EXPECT_GE(Text().VisibleCharacters(), Text().CharacterCount());
    // The tap before this one completed the page's text. This one follows at once and must not
    // turn the page; the same tap half a second later does.
    TapCompanion();
    EXPECT_TRUE(IsSaying(ThreePages, 1));
    Play(0.5f);
    TapCompanion();
    EXPECT_TRUE(IsSaying(ThreePages, 2));

    FollowTutorial();
    EXPECT_EQ(callbacks, 1);
}

// The skips are read page by page: [false, true] keeps page 0 and drops page 1, so one tap leads
// from page 0 to page 2. An empty list drops the whole speech.
TEST_F(CompanionSpeech, RemoteSettingsDropPagesOrWholeSpeeches) {
    RemoteSettings::Tutorial::TutorialSettings.Refresh(R"({"entries": [{"step": "HelpLaunch", "speechSettings": [
        {"speechTerm": "Main/tutorial_greet_player_galaxy_01", "dialogSkips": [false, true]},
        {"speechTerm": "Main/tutorial_help_launch_01", "dialogSkips": []}]}]})");
    TalkingStep& step = NewStep(TutorialStepId::HelpLaunch);
    step.Say(OnePage, count);
    EXPECT_FALSE(View());
    // A dropped speech shows nothing but still calls back within two frames. A step that waits for
    // its speech to end would otherwise be stuck.
    Step(2);
    EXPECT_EQ(callbacks, 1);

    step.Say(ThreePages);
    Play(3);
    TapCompanion();
    EXPECT_TRUE(IsSaying(ThreePages, 2));
}

TEST_F(CompanionSpeech, TheBackKeyIsGivenBackOnceAfterChainedDialogues) {
    TalkingStep& step = NewStep(TutorialStepId::HelpLaunch);
    step.Say(ThreePages);
    // The callback starts another dialogue while the second one is ending, so the key has to stay
    // off across the whole chain and come back only after the last.
    step.Say(OnePage, [&] { step.Say(ThreePages); });
    EXPECT_FALSE(BackKeyWorks());
    FollowTutorial();
    EXPECT_TRUE(BackKeyWorks());

    // A dialogue restores the key to what it found. Here the key was off beforehand, so it must
    // still be off afterwards instead of being switched on.
    Stage::SetBackKeyEnabled(false);
    step.Say(OnePage);
    FollowTutorial();
    EXPECT_FALSE(BackKeyWorks());

    Stage::SetBackKeyEnabled(true);
    step.Hint(CompanionAnchor::MidLeft, OnePage);
    FollowTutorial();
    EXPECT_TRUE(BackKeyWorks());
}

TEST_F(CompanionSpeech, StepsWaitTheirTurnAndADialogueIsNeverCutShort) {
    TalkingStep& holder = NewStep(TutorialStepId::HelpLaunch);
    TalkingStep& quitter = NewStep(TutorialStepId::ReturnToEarth);
    TalkingStep& borrower = NewStep(TutorialStepId::MissionCenter);
    TalkingStep& last = NewStep(TutorialStepId::NewResearches);
    holder.Say(OnePage);
    quitter.Say(OnePage, count);
    borrower.BorrowCompanion([this](TutorialCompanion& companion) { companion.ShowBig(ThreePages, count); });
    last.Hint(CompanionAnchor::MidRight, OnePage, count);
    // This step ends while its request is still in the queue, so its speech is dropped and its
    // callback does not count.
    quitter.End();
    FollowTutorial();
    // The holder's speech has been read, but the step keeps the companion until it ends, so nobody
    // else has spoken yet. After that the borrower and the last step bring the count to 2.
    EXPECT_EQ(callbacks, 0);

    holder.End();
    EXPECT_TRUE(IsSaying(ThreePages));
    FollowTutorial();
    EXPECT_EQ(callbacks, 2);
}

// The first request asks to hold the companion, but one that comes from the queue holds it only
// while its action runs. The first bubble is therefore replaced by the second hint within the same
// call to End.
TEST_F(CompanionSpeech, AQueuedRequestGivesTheCompanionBackOnceItHasRun) {
    TalkingStep& holder = NewHolder();
    TalkingStep& first = NewStep(TutorialStepId::ReturnToEarth);
    TalkingStep& second = NewStep(TutorialStepId::MissionCenter);
    first.HoldCompanion(
        [this](TutorialCompanion& companion) { companion.ShowSmall(CompanionAnchor::MidLeft, OnePage, count); });
    second.Hint(CompanionAnchor::MidRight, ThreePages, count);
    EXPECT_FALSE(View());

    holder.End();
    EXPECT_FALSE(Lender().InUse());
    EXPECT_TRUE(IsSaying(ThreePages));
}

TEST_F(CompanionSpeech, ADialogueFromTheQueueIsReadToItsEndThoughTheCompanionIsFree) {
    TalkingStep& holder = NewHolder();
    TalkingStep& speaker = NewStep(TutorialStepId::ReturnToEarth);
    TalkingStep& hinter = NewStep(TutorialStepId::MissionCenter);
    speaker.Say(ThreePages, count);
    hinter.Hint(CompanionAnchor::MidRight, OnePage);
    holder.End();
    // The lender has no owner any more, yet the dialogue still stands on the screen. The two are
    // tracked apart, and the hint behind has to wait for the dialogue as well.
    EXPECT_FALSE(Lender().Owner());
    EXPECT_TRUE(Lender().IsDialogueStanding());
    EXPECT_FALSE(hinter.IsCompanionFree()) << "Steps that wait for calm wait for the dialogue too";

    ReadUntilCalledBack(1);
    EXPECT_TRUE(IsSaying(OnePage));
}

TEST_F(CompanionSpeech, AStepWithdrawsOneQueuedRequestAndKeepsTheOthers) {
    TalkingStep& step = NewStep(TutorialStepId::ReturnToEarth);
    // A request is known by its shared pointer, since functions cannot be compared. The pointer
    // that was scheduled must also be the one that is withdrawn; an equal function in a new
    // pointer would not match.
    const auto say = [this](const char* term) {
        return std::make_shared<const std::function<void(TutorialCompanion&)>>(
            [this, term](TutorialCompanion& companion) { companion.ShowBig(term, count); });
    };
    const TutorialCompanionController::Action withdrawn = say(OnePage);
    const TutorialCompanionController::Action kept = say(ThreePages);
    TalkingStep& holder = NewHolder();
    Lender().ScheduleExecution(step, withdrawn, false);
    Lender().ScheduleExecution(step, kept, false);
    Lender().UnscheduleExecution(step, withdrawn);

    holder.End();
    EXPECT_TRUE(IsSaying(ThreePages));
    FollowTutorial();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CompanionSpeech, AHintCutShortByAnotherStepIsSaidAgainWholeUnlessItsStepHasEnded) {
    TalkingStep& hinter = NewStep(TutorialStepId::NewResearches);
    TalkingStep& other = NewStep(TutorialStepId::HelpLaunch);
    const auto interrupt = [&] {
        other.BorrowCompanion([this](TutorialCompanion& companion) { companion.ShowBig(OnePage, count); });
    };
    // The hint is interrupted while it is being said. The first callback belongs to the dialogue
    // that interrupts, and the hint then starts over with no character shown and calls back
    // second.
    hinter.Hint(CompanionAnchor::MidRight, ThreePages, count);
    Play(1.3f);
    interrupt();
    ReadUntilCalledBack(1);
    ASSERT_TRUE(IsSaying(ThreePages));
    EXPECT_EQ(RightText().VisibleCharacters(), 0);
    ReadUntilCalledBack(2);

    TalkingStep& quitter = NewStep(TutorialStepId::ReturnToEarth);
    quitter.Hint(CompanionAnchor::MidRight, ThreePages, count);
    Play(1.3f);
    interrupt();
    // The step ends while its hint is pushed aside, so only the interrupting dialogue adds to the
    // count, and nothing is said again in the two seconds after it.
    quitter.End();
    ReadUntilCalledBack(3);
    Play(2);
    EXPECT_FALSE(View());
    EXPECT_EQ(callbacks, 3);
}

TEST_F(CompanionSpeech, ABubbleNeverShowsWithoutText) {
    NewStep(TutorialStepId::HelpLaunch).Hint(CompanionAnchor::MidRight, OnePage);
    const Engine::SceneObject& bubble = *View()->Object().Find("//Right/Panel");
    // The bubble is checked at every frame for 120 frames, because a flash of an empty bubble may
    // last a single frame. A scale up to 0.01 counts as not shown yet.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (bubble.WorldScale().x > 0.01f) {
            ASSERT_GT(RightText().VisibleCharacters(), 0) << "after " << frame << " frames";
        }
    }
}

TEST_F(CompanionSpeech, ATimedBubbleCallsBackOnceHoweverItEnds) {
    TalkingStep& step = NewStep(TutorialStepId::HelpLaunch);
    const auto show = [&] {
        step.BorrowCompanion([this](TutorialCompanion& companion) {
            companion.ShowSmallTimed(CompanionAnchor::BotLeft, OnePage, 10, count);
        });
    };
    show();
    // The second bubble replaces the first, whose callback comes at once. The second then runs out
    // after its 10 seconds, which makes two.
    show();
    EXPECT_EQ(callbacks, 1);
    Play(11);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(View());

    show();
    // The third bubble is tapped away early. Playing on past its 10 seconds shows that the timer
    // does not call back a second time.
    FollowTutorial();
    Play(11);
    EXPECT_EQ(callbacks, 3);
}

} // namespace

/// Over the hangar a screen that covers it, under the companion's layer, with buttons where the test puts them.
class HintOverButtons : public CompanionSpeech {
protected:
    HintOverButtons() : screen(Make(R"({use: Kit/Screen, canvas: RocketUIPopups, Image: {color: "#000000"}})")) {}

    /// At the height of the bubble of a hint on the middle right, plus `above`.
    Engine::SceneObject& AddButton(float above) {
        return *Make(
            fmt::format("{{rect: {{anchor: right, pos: [-300, {}], size: [200, 120]}}, Button: {{}}}}", 210 + above),
            screen.Get());
    }

    static Engine::SceneObject& Bubble() { return *View()->Object().Find("//Right"); }
    static float Moved() { return Bubble().Get<Engine::RectTransform>()->AnchoredPosition().y; }
    static Engine::Rect AreaOf(const Engine::SceneObject& object) {
        return Engine::ScreenSurvey::VisibleArea(object).value();
    }
    // Two checks are needed: the visible areas must not overlap, and a touch in the middle of the
    // button must land on it and not on something else that lies above.
    static bool IsClearOf(const Engine::SceneObject& button) {
        return AreaOf(Bubble()).Intersection(AreaOf(button)).IsEmpty() &&
               Engine::EventSystem::HandlerAt(AreaOf(button).Center()) == &button;
    }

    Engine::Ref<Engine::SceneObject> screen;
};

TEST_F(HintOverButtons, TheBubbleMovesUpOrDownOffTheButtonsAndAgainAsTheyChange) {
    Engine::SceneObject& first = AddButton(0);
    NewStep(TutorialStepId::NewResearches).Hint(CompanionAnchor::MidRight, OnePage);
    Play(0.1f);
    // The height is measured from the bubble's anchor, so 0 means that it has not been moved.
    ASSERT_NE(Moved(), 0);
    EXPECT_TRUE(IsClearOf(first));

    // A button comes where it went.
    Engine::SceneObject& second = AddButton(Moved());
    Play(0.1f);
    EXPECT_TRUE(IsClearOf(first));
    EXPECT_TRUE(IsClearOf(second));

    // A hint said anew starts from its anchor, where nothing is in the way now.
    first.Destroy();
    second.Destroy();
    Step();
    NewStep(TutorialStepId::ReturnToEarth).Hint(CompanionAnchor::MidRight, OnePage);
    Play(0.1f);
    EXPECT_EQ(Moved(), 0);
}

TEST_F(HintOverButtons, WithNoRoomATapOnTheBubbleReachesTheButtonBeneathAndReadsTheHint) {
    // From the top of the screen to its bottom, where any bubble reaches.
    Engine::Button& column =
        *Make("{rect: {anchor: fill-y, size: [120, 0]}, Button: {}}", screen.Get())->Get<Engine::Button>();
    int clicks = 0;
    column.OnClick.Add(this, [&clicks] { ++clicks; });
    NewStep(TutorialStepId::NewResearches).Hint(CompanionAnchor::MidRight, OnePage, count);
    Play(3);
    ASSERT_TRUE(View());
    // The point lies in the column across and in the bubble by height, where both overlap. The
    // bubble must let the touch through to the button.
    const Engine::Vec2 underTheBubble{AreaOf(column.Object()).Center().x, AreaOf(Bubble()).Center().y};
    EXPECT_EQ(Engine::EventSystem::HandlerAt(underTheBubble), &column.Object());

    // Press and release lie a frame apart, as with a finger. The one tap has to do two things:
    // click the button once and count as reading the hint.
    Engine::Input::FeedPointerDown(underTheBubble);
    Step();
    Engine::Input::FeedPointerUp(underTheBubble);
    Play(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(View());
}
