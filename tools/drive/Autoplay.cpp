#include "drive/Autoplay.h"

#include "drive/Driver.h"
#include "drive/HangarStrategy.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/results/EndGameUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/upgrade/UpgradeAmountSelectors.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "research/ActiveResearch.h"
#include "research/ResearchCenter.h"
#include "research/screens/ResearchCenterUI.h"
#include "research/screens/ResearchElementUI.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/companion/CompanionViews.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/screens/HangarUI.h"
#include "universe/screens/UniverseUI.h"

#include <map>

using namespace Engine;
using namespace Stage;

namespace {

constexpr float ReactionSeconds = 0.3f;
/// When the rocket has not grown, and nothing has been bought, in this much play, the game is stuck.
constexpr double StallSeconds = 300;
/// A player who faces a longer wait than this, with nothing to buy, puts the phone down.
constexpr double BoredomSeconds = 300;
constexpr double Hour = 3600;
constexpr int Day = 24 * 3600;
constexpr double AbsenceSeconds = 4 * Hour;
/// Research is worth a trip at the price of the first number of levels, and worth buying, once there, at the second.
constexpr double ResearchBargain = 0.5;
constexpr double ResearchLimit = 2;
/// An errand that still faces a longer wait, with nothing left to buy, is given up.
constexpr double LongErrandSeconds = 180;

/// A moment in seconds from the first start, as the day and the time of day.
std::string Moment(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("day {} at {}:{:02}:{:02}", whole / Day + 1, whole % Day / 3600, whole % 3600 / 60, whole % 60);
}

struct Habits {
    /// The one hangar to play in; otherwise the player moves on and runs errands.
    std::optional<HangarId> home = std::nullopt;
    /// Otherwise the caller says when the phone is put down, and a long wait is no failure.
    bool leavesWhenBored = true;
};

Ref<TutorialHand> ShownHand() {
    const auto hands = Session().Tutorial()->GetAllInChildren<TutorialHand>();
    const auto shown = std::ranges::find_if(hands, &TutorialHand::IsShown);
    return shown == hands.end() ? nullptr : *shown;
}

Ref<SceneObject> PointedAt() {
    const auto hand = ShownHand();
    return hand ? hand->Target() : nullptr;
}

/// A thing in the hangar's world, not on a canvas, that a hand waits for out of sight; or null.
Ref<SceneObject> HiddenTarget() {
    for (const auto& hand : Session().Tutorial()->GetAllInChildren<TutorialHand>()) {
        const auto target = hand->Target();
        if (target && !hand->IsShown() && target->IsActiveInHierarchy() && !Canvas::RootOf(*target)) {
            return target;
        }
    }
    return nullptr;
}

bool ShowsActive(const SceneObject& object, std::string_view name) {
    return std::ranges::any_of(object.Children(), [name](const SceneObject& child) {
        return child.IsActiveInHierarchy() && (child.Name() == name || ShowsActive(child, name));
    });
}

/// All that it draws but the shade, which dims the rest of the screen.
void CollectSpeechAreas(const SceneObject& object, std::vector<Rect>& areas) {
    for (const SceneObject& child : object.Children()) {
        if (!child.IsActiveInHierarchy() || child.Name() == "Shade") {
            continue;
        }
        if (const auto area = child.Get<Image>() ? ScreenSurvey::VisibleArea(child) : std::nullopt) {
            areas.push_back(*area);
        }
        CollectSpeechAreas(child, areas);
    }
}

/// In picture pixels, as `look` gives them: left, top, width, height.
std::string Describe(const Rect& area) {
    return fmt::format("[{:.0f},{:.0f},{:.0f},{:.0f}]", area.min.x, static_cast<float>(Screen::Height()) - area.max.y,
                       area.Width(), area.Height());
}

/// The middle of a thing is what shows what it is; its edges may be generous.
Rect Middle(const Rect& area) {
    return {area.min + area.Size() * 0.25f, area.max - area.Size() * 0.25f};
}

/// What the companion draws over the game while it speaks: its bubble or box, and itself.
std::vector<Rect> SpeechAreas() {
    std::vector<Rect> areas;
    for (const auto& view : Session().Tutorial()->GetAllInChildren<Kestrune::Tutorial::BaseTutorialCompanion>()) {
        if (view->IsSpeaking()) {
            CollectSpeechAreas(view->Object(), areas);
        }
    }
    return areas;
}

/// What the companion is saying, page by page; empty while it is silent.
std::string SpokenPage() {
    std::string page;
    for (const auto& view : Session().Tutorial()->GetAllInChildren<Kestrune::Tutorial::BaseTutorialCompanion>()) {
        if (view->IsSpeaking()) {
            for (const auto& label : view->GetAllInChildren<Label>()) {
                page += label->Text();
            }
        }
    }
    return page;
}

bool IsInMainTutorial() {
    return Session().Tutorial()->InProgress(TutorialSequenceId::Main);
}

bool IsScreenInTheWay() {
    const ICloseable* top = Hud().CloseableUIManager()->CurrentOpen().Get();
    // A launch's results lie over the map too, which a restart may open above them on the stack.
    if (LootBoxManager::IsOpen() || ItemEarnedFeedback::Current().GetInChildren<Button>() ||
        Session().EndGameUI()->IsActiveInHierarchy()) {
        return true;
    }
    return top && top != Hud().UpgradeUI().Get() && top != Map().UniverseUI().Get();
}

/// Whether the player is in a working hangar with nothing asked of them.
bool IsAtRest() {
    const TutorialManager& tutorial = *Session().Tutorial();
    return !Map().IsOpen() && !Map().IsOpening() && !IsScreenInTheWay() && !PointedAt() &&
           !tutorial.GetInChildren<Kestrune::Tutorial::TutorialCompanionBig>();
}

/// Takes one turn at a time, as a person would: it looks at what is on top, and does the one thing that calls for.
class Autoplayer {
public:
    explicit Autoplayer(Driver& hands, Habits newHabits = {}) : driver(hands), habits(newHabits) {
        if (!driver.PlayUntil([] { return SpaceCenterSession::Current() != nullptr; }, 60)) {
            throw DriveFailure("the game did not start");
        }
        launches = Session().TotalRocketsLaunched();
        newestHangar = Session().HighestHangar();
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        NoteProgress();
        while (!isDone()) {
            TakeTurn();
            driver.Play(ReactionSeconds);
            Report();
            if (std::exchange(buildRatio, BuildRatio()) != BuildRatio()) {
                lastGrowth = Time::Real();
            }
            if (habits.leavesWhenBored && Time::Real() - std::max(lastProgress, lastGrowth) > StallSeconds) {
                throw DriveFailure(fmt::format("no progress after launch {}", launches));
            }
        }
    }

    void PlayUntilLaunch(int number) {
        PlayUntil([number] { return Session().TotalRocketsLaunched() >= number && IsAtRest(); });
    }

    void Leave(double seconds) {
        driver.Away(seconds);
        secondsAway += seconds;
        errand.reset();
        passedOver.clear();
        NoteProgress();
    }

    /// The seconds since the start, played or not.
    double Now() const { return Time::Real() + secondsAway; }

    /// When each hangar that opened in this player's time did so.
    std::optional<double> OpeningOf(HangarId hangar) const {
        const auto found = openings.find(hangar);
        return found == openings.end() ? std::nullopt : std::optional(found->second);
    }

private:
    /// Each of these says whether it has used the turn.
    bool TakeTurn() {
        if (driver.ChecksHands()) {
            NoteSpeech();
        }
        return KeepLocalSave() || ListenToCompanion() || FollowHand() || TakeUpInvitation() || PlayLaunch() ||
               SeekHand() || BuyResearch() || AnswerScreen() || UseMap() || RunHangar();
    }

    /// A crash can leave the cloud one upload ahead of the disk, and the game then asks.
    bool KeepLocalSave() { return Tap("CloudSaveModal/Confirmation/Frame/Buttons/Confirm") || Tap("Saves/Local"); }

    bool ListenToCompanion() {
        const auto view = Session().Tutorial()->GetInChildren<Kestrune::Tutorial::BaseTutorialCompanion>();
        if (!view) {
            return false;
        }
        // In strict play the player reads each page to its end, as a person would, and so sees what it covers.
        if (driver.ChecksHands() && view->IsSpeaking() && !ShowsActive(view->Object(), "Next")) {
            return true;
        }
        const auto buttons = view->GetAllInChildren<Button>();
        return std::ranges::any_of(buttons, [this](const auto& button) { return Tap(button->Object()); });
    }

    bool FollowHand() {
        const auto target = PointedAt();
        if (target && driver.ChecksHands()) {
            CheckHand(*target);
        }
        // In strict play the player taps where the finger points.
        const auto tapTarget = [&] {
            return driver.ChecksHands() ? TapAt(ShownHand()->FingertipStroke().back()) : Tap(*target);
        };
        // The upgrade button may be dead only because too many levels are chosen.
        return target && (tapTarget() || (Hud().UpgradeUI()->LockClose() && Tap("Amounts/One")));
    }

    /// Notes what the companion's speech lies over, so that the hand that follows cannot point at it.
    void NoteSpeech() {
        const std::vector<Rect> speech = SpeechAreas();
        if (speech.empty()) {
            return;
        }
        // Only the last page before a hand sends the player to its target.
        if (std::string page = SpokenPage(); page != lastPage) {
            lastPage = std::move(page);
            underSpeech.clear();
        }
        // Only what the player would see but for the speech, and not what a screen below the companion hides.
        const Ref<SceneObject> companion = Session().Tutorial()->Object().Find("Companion");
        for (const ScreenSurvey::Item& item : ScreenSurvey::Items(companion.Get())) {
            const Rect middle = Middle(item.area);
            const auto over =
                std::ranges::find_if(speech, [&](const Rect& area) { return !area.Intersection(middle).IsEmpty(); });
            if (item.isTappable && !item.isCovered && over != speech.end() && !item.object->IsInside(*companion)) {
                underSpeech.insert_or_assign(item.object.Get(), std::pair(item.object, *over));
            }
        }
    }

    void CheckHand(const SceneObject& target) {
        for (const auto& [object, speech] : std::exchange(underSpeech, {}) | std::views::values) {
            if (object && (object == &target || object->IsInside(target))) {
                throw DriveFailure(fmt::format("the companion's speech at {} covered {}, where its hand then pointed",
                                               Describe(speech), target.Path()));
            }
        }
        if (!Driver::TouchPoint(target)) {
            throw DriveFailure(fmt::format("something else would get the touch meant for {}", target.Path()));
        }
        // A touch where the finger is seen must do what one in the middle of the target does.
        const auto control = EventSystem::HandlerAt(*Driver::TouchPoint(target));
        for (const Vec2& fingertip : ShownHand()->FingertipStroke()) {
            if (const auto handler = EventSystem::HandlerAt(fingertip); handler != control) {
                throw DriveFailure(fmt::format("a touch at the hand's fingertip at {},{} would reach {}, not {}",
                                               fingertip.x, static_cast<float>(Screen::Height()) - fingertip.y,
                                               handler ? handler->Path() : "nothing", control->Path()));
            }
        }
    }

    /// A hand hides while the upgrade screen covers what it points at, or while that lies off the screen. With the
    /// tabs locked, a player closes the screen and drags the hangar until the hand shows.
    bool SeekHand() {
        const auto target = HiddenTarget();
        if (!target || Map().IsOpen() || IsScreenInTheWay()) {
            return false;
        }
        if (CloseUpgradeScreen()) {
            return true;
        }
        if (ScreenSurvey::VisibleArea(*target)) {
            return false;
        }
        ScrollTowards(Hangar().CameraManager()->Camera()->WorldToScreenPoint(target->Position()).y);
        return true;
    }

    /// Opens a feature that the tutorial has just unlocked, which is what ends its introduction.
    bool TakeUpInvitation() {
        constexpr std::array<std::pair<TutorialStepId, std::string_view>, 3> Entrances{
            {{TutorialStepId::ResearchCenter, "ResearchTab/Button"},
             {TutorialStepId::MissionCenter, "ChallengesTab/Button"},
             {TutorialStepId::GearOfFortune, "RouletteBadge/Slide"}}};
        return std::ranges::any_of(Entrances, [this](const auto& entrance) {
            return Session().Tutorial()->InProgress(TutorialSequenceId::Dynamic, entrance.first) &&
                   Tap(entrance.second);
        });
    }

    /// A screen opened in flight is answered first: the results wait for it.
    bool PlayLaunch() {
        if (!Mission().Minigame() || IsScreenInTheWay()) {
            return false;
        }
        while (Tap("Target")) {
        }
        return true;
    }

    bool BuyResearch() {
        const auto page = Session().ResearchCenter()->ResearchCenterUI();
        if (!page || Hud().CloseableUIManager()->CurrentOpen().Get() != page.Get()) {
            return false;
        }
        const auto rows = page->GetAllInChildren<ResearchElementUI>();
        const auto row =
            std::ranges::find(rows, HangarStrategy::NextResearch(ResearchLimit), &ResearchElementUI::Research);
        if (row == rows.end()) {
            return false;
        }
        SceneObject& button = (*row)->GetInChildren<Button>()->Object();
        if (!Tap(button)) {
            ScrollTowards(button.Get<RectTransform>()->ScreenRect().Center().y);
        }
        return true;
    }

    /// Deals with whatever lies over the hangar or the map, unless it is the upgrade screen.
    bool AnswerScreen() {
        if (!IsScreenInTheWay()) {
            turnsOnScreen = 0;
            return false;
        }
        ++turnsOnScreen;
        constexpr std::array answers{"Continue", "LevelUp", "Collect", "Claim", "Close"};
        // An answer that changes nothing, such as a video that does not come, gives way to the next in a while.
        const std::size_t first = turnsOnScreen / 3 % answers.size();
        for (std::size_t answer = 0; answer < answers.size(); ++answer) {
            if (Tap(answers[(first + answer) % answers.size()])) {
                return true;
            }
        }
        if (turnsOnScreen % 2 == 0) {
            driver.Back();
        } else if (turnsOnScreen > 10) {
            TapAnything();
        }
        return true;
    }

    bool UseMap() {
        if (IsInMainTutorial() && !Map().IsOpen()) {
            return false;
        }
        const HangarId wanted = Destination();
        if (!Map().IsOpen()) {
            return wanted != Hangar().Id() && (CloseUpgradeScreen() || Tap("MapTab"));
        }
        SceneObject& marker = Map().UniverseUI()->GetHangarUI(wanted)->Object();
        if (!Tap(marker) && marker.IsActiveInHierarchy()) {
            ScrollTowards(Map().Camera()->WorldToScreenPoint(Map().Galaxy()->GetPlanet(wanted).Position()).y);
        }
        return true;
    }

    HangarId Destination() const {
        if (habits.home) {
            return *habits.home;
        }
        const HangarId forSale = HangarStrategy::AffordableHangar();
        return forSale != HangarId::Invalid ? forSale : errand.value_or(Session().HighestHangar());
    }

    bool RunHangar() {
        if (LaunchButton().IsActiveInHierarchy() && LaunchButton().Interactable()) {
            return CloseUpgradeScreen() || Tap(LaunchButton().Object());
        }
        if (Session().Tutorial()->IsStepComplete(TutorialSequenceId::Dynamic, TutorialStepId::ResearchCenter) &&
            HangarStrategy::NextResearch(ResearchBargain)) {
            return CloseUpgradeScreen() || Tap("ResearchTab/Button");
        }
        if (!errand && !habits.home && !IsInMainTutorial()) {
            errand = HangarStrategy::Errand(passedOver);
            reserve = Coins().Current() * (1 - HangarStrategy::PocketMoney);
        }
        const bool isOnErrand = errand == Hangar().Id();
        const auto area = HangarStrategy::NextPurchase(isOnErrand ? reserve : Number::Zero);
        if (!area) {
            if (isOnErrand && HangarStrategy::SecondsToLaunch() > LongErrandSeconds) {
                passedOver.push_back(*std::exchange(errand, std::nullopt));
            }
            return Tap("LeaderBoost") || Wait();
        }
        if (Hud().UpgradeUI()->IsOpen() && Hud().UpgradeUI()->CurrentWorkArea() == area) {
            return Upgrade(*area, isOnErrand ? reserve : Number::Zero);
        }
        if (CloseUpgradeScreen()) {
            return true;
        }
        const WorkAreaUI& element = *HangarScreen().ElementOf(*area);
        if (!Tap(area->IsPayload() ? PayloadUI()->UnlockButton()->Object() : element.UpgradeButton()->Object())) {
            ScrollTowards(
                Hangar().CameraManager()->Camera()->WorldToScreenPoint(area->UiPivotAreaUpgrade()->Position()).y);
        }
        return true;
    }

    bool Upgrade(BaseWorkArea& area, const Number& spared) {
        static const std::map<int, std::string_view> Toggles{{1, "Amounts/One"},
                                                             {10, "Amounts/Ten"},
                                                             {50, "Amounts/Fifty"},
                                                             {IUpgradeAmountSelector::MAX_AMOUNT, "Amounts/Max"}};
        // The screen counts the highest amount out itself. Until it offers the others, it buys one level at a time.
        const int amount = HangarStrategy::UpgradeAmount(area, spared);
        const int levels = amount == IUpgradeAmountSelector::MAX_AMOUNT ? area.MaxUpgradeAmount() : amount;
        if (Hud().UpgradeUI()->CurrentUpgradeAmount() != levels) {
            Tap(Toggles.at(amount));
        }
        if (Tap("Buy/Upgrade") && !IsInMainTutorial()) {
            NoteProgress();
        }
        return true;
    }

    bool Wait() {
        const bool isBored = Time::Real() - lastProgress > 20 &&
                             (HangarStrategy::SecondsToLaunch() > BoredomSeconds || BuildRatio() >= 1);
        if (isBored && habits.leavesWhenBored && !IsInMainTutorial()) {
            Leave(AbsenceSeconds);
        }
        return CloseUpgradeScreen();
    }

    bool CloseUpgradeScreen() { return Hud().UpgradeUI()->IsOpen() && Tap("Upgrade/Frame/Close"); }

    bool Tap(std::string_view target) { return TapAt(driver.TouchPoint(target)); }
    bool Tap(const SceneObject& object) { return TapAt(Driver::TouchPoint(object)); }

    /// Leaves a control alone that would do nothing.
    bool TapAt(std::optional<Vec2> point) {
        if (!point) {
            return false;
        }
        if (const auto button = EventSystem::HandlerAt(*point)->Get<Button>(); button && !button->AcceptsTouches()) {
            return false;
        }
        driver.Tap(*point);
        return true;
    }

    void TapAnything() {
        auto items = ScreenSurvey::Items();
        std::erase_if(items, [](const auto& item) { return !item.isTappable || !item.isEnabled || item.isCovered; });
        if (!items.empty()) {
            driver.Tap(items[Random::Range(0, static_cast<int>(items.size()))].area.Center());
        }
    }

    /// Drags so that what lies at this height, on or off the screen, comes nearer to the middle.
    void ScrollTowards(float height) {
        const Vec2 screen(Screen::Size());
        const Vec2 from = screen * Vec2(Random::Range(0.1f, 0.9f), 0.5f);
        const float distance = std::clamp(from.y - height, -0.3f * screen.y, 0.3f * screen.y);
        // A shorter drag would be a tap on whatever lies there.
        if (std::abs(distance) > 0.05f * screen.y) {
            driver.Drag(from, from + Vec2(0, distance), 0.4f);
        }
    }

    void Report() {
        while (launches < Session().TotalRocketsLaunched()) {
            Announce(fmt::format("launch {} from {}", ++launches, Hangar().Id()));
        }
        if (std::exchange(newestHangar, Session().HighestHangar()) != Session().HighestHangar()) {
            openings[newestHangar] = Now();
            Announce(fmt::format("{} opens", newestHangar));
        }
    }

    void Announce(std::string_view news) {
        const int played = static_cast<int>(Time::Real());
        fmt::print("{} after {}:{:02} of play and {:.0f} h away, on {}\n", news, played / 60, played % 60,
                   secondsAway / Hour, Moment(Now()));
        std::fflush(stdout);
        errand.reset();
        passedOver.clear();
        NoteProgress();
    }

    void NoteProgress() { lastProgress = Time::Real(); }

    Driver& driver;
    Habits habits;
    /// Chosen anew after each launch and absence, and not in between, or the player would never settle.
    std::optional<HangarId> errand;
    /// In strict play, the things that the last page of the companion's speech has lain over, and where it lay.
    std::map<const SceneObject*, std::pair<Ref<SceneObject>, Rect>> underSpeech;
    std::string lastPage;
    /// The coins that an errand leaves alone.
    Number reserve;
    /// Older hangars whose launch proved slower than it looked, since the last launch or absence.
    std::vector<HangarId> passedOver;
    HangarId newestHangar;
    std::map<HangarId, double> openings;
    int launches = 0;
    int turnsOnScreen = 0;
    float buildRatio = 0;
    double lastGrowth = 0;
    double lastProgress = 0;
    double secondsAway = 0;
};

/// Throws as soon as a hangar has opened outside its window, or can no longer open within it.
void CheckWindows(const Autoplayer& player, std::span<const OpeningWindow> windows) {
    for (const auto& [hangar, earliest, latest] : windows) {
        const auto opening = player.OpeningOf(hangar);
        if (opening ? *opening < earliest || *opening > latest : player.Now() > latest) {
            throw DriveFailure(fmt::format("{} opened {}, not between {} and {}", hangar,
                                           opening ? "on " + Moment(*opening) : "too late", Moment(earliest),
                                           Moment(latest)));
        }
    }
}

} // namespace

void Autoplay(Driver& driver, int rockets, Counting counting) {
    Autoplayer player(driver);
    player.PlayUntilLaunch(rockets + (counting == Counting::FromNow ? Session().TotalRocketsLaunched() : 0));
}

void AutoplayInto(Driver& driver, TutorialStepId step, float seconds) {
    Autoplayer player(driver);
    player.PlayUntil([step] { return Session().Tutorial()->WasStepTriggered(TutorialSequenceId::Main, step); });
    player.PlayUntil([step, deadline = Time::Real() + seconds] {
        return Time::Real() >= deadline || Session().Tutorial()->IsStepComplete(TutorialSequenceId::Main, step);
    });
}

void AutoplayUntilVisible(Driver& driver, std::string_view target) {
    const double deadline = Time::Real() + BoredomSeconds;
    Autoplayer(driver).PlayUntil([&] { return driver.IsVisible(target) || Time::Real() >= deadline; });
    if (!driver.IsVisible(target)) {
        throw DriveFailure("the time ran out");
    }
}

void AutoplayIn(Driver& driver, HangarId hangar, int rockets) {
    Autoplayer player(driver, {.home = hangar});
    player.PlayUntil([hangar] { return Hangar().Id() == hangar && IsAtRest(); });
    player.PlayUntilLaunch(Session().TotalRocketsLaunched() + rockets);
}

void Campaign(Driver& driver, int hangars, int days, std::span<const OpeningWindow> windows) {
    constexpr int VisitsPerDay = 4;
    const auto isDone = [hangars] { return std::ssize(Session().AvailableHangars()) >= hangars; };

    Autoplayer player(driver, {.leavesWhenBored = false});
    for (int visit = 0; visit < days * VisitsPerDay && !isDone(); ++visit) {
        const int hour = visit / VisitsPerDay * 24 + visit % VisitsPerDay * 4;
        if (visit > 0) {
            player.Leave(hour * Hour - player.Now());
        }
        const double end = player.Now() + (visit == 0 ? Hour : Hour / 6);
        player.PlayUntil([&] { return player.Now() >= end || isDone(); });
        fmt::print("day {}, hour {}, {} launches, {} coins: {}\n", hour / 24 + 1, hour % 24,
                   Session().TotalRocketsLaunched(), Coins().Current().ToNiceString(),
                   HangarStrategy::DescribeNewest());
        std::fflush(stdout);
        CheckWindows(player, windows);
    }
    if (!isDone()) {
        throw DriveFailure(fmt::format("only {} hangars are open", Session().AvailableHangars().size()));
    }
}
