/*
 * Drives the universe map inside a running game, from planet states and purchases to cinematics,
 * entering hangars and the income card of a hangar left behind. A test boots a save and then opens
 * the map, since the helpers look up the live session at each call. Buying goes through the map
 * and can set off a cinematic, which is played to its end before the outcome is read. Play and
 * Step run frames, while WallClock::Advance jumps ahead without them, so frames are played after a
 * jump before a label is read.
 */
#include "universe/UniverseMap.h"
#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/render/Environment.h"
#include "engine/ui/ScreenSurvey.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/screens/RocketUI.h"
#include "persistence/GameSaveFile.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "rewards/idle/IdleRewardManager.h"
#include "rewards/idle/IdleRewardUI.h"
#include "services/analytics/AnalyticsSources.h"
#include "support/MissionTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseCameraDrag.h"

namespace {

constexpr HangarId Moon{0, 1};
constexpr HangarId Station{0, 2};
constexpr HangarId Mars{1, 0};

class Universe : public MissionTest {
public:
    static UniverseMap& Map() { return *Session().UniverseMap(); }
    static Planet& PlanetOf(HangarId hangar) { return Map().Galaxy()->GetPlanet(hangar); }

    static void BootWithLaunches(int launches) {
        const auto save = QuietSave();
        save->Model().gameSessionModel.totalRocketsLaunched = launches;
        Boot(save);
    }

    static void OpenMap() {
        Map().Open();
        ASSERT_TRUE(PlayUntil([] { return Map().IsOpen(); }));
        Step();
    }

    static void Buy(HangarId hangar) {
        // Twice the cost is earned, so a hangar that stays shut after this is not shut for want of
        // money.
        Earn(BalanceDatabase::Instance().GetHangarBalance(hangar)->UnlockCost() * 2.0, CurrencyEarnSource::Tutorial);
        Map().UnlockHangar(hangar);
    }

    // Call this while the cinematic is still running, as an end that came before the handler was
    // added goes unseen. On a timeout EXPECT lets the code go on to RemoveAll, which has to run
    // before hasEnded, captured by reference, goes out of scope.
    void AwaitCinematicEnd() {
        bool hasEnded = false;
        Map().Galaxy()->OnCinematicEnd.Add(this, [&hasEnded] { hasEnded = true; });
        EXPECT_TRUE(PlayUntil([&hasEnded] { return hasEnded; }, 30));
        Map().Galaxy()->OnCinematicEnd.RemoveAll(this);
    }
};

TEST_F(Universe, ShowsOneHangarPastTheLastAndSellsItOnlyAfterItsLaunches) {
    BootWithLaunches(4);
    OpenMap();
    EXPECT_EQ(PlanetOf(HangarId::FirstHangar).State(), HangarState::Unlocked);
    EXPECT_EQ(PlanetOf(Moon).State(), HangarState::New);
    EXPECT_EQ(PlanetOf(Station).State(), HangarState::Locked);
    EXPECT_EQ(PlanetOf(Mars).State(), HangarState::Hidden);
    // The camera's upper bound is the last planet shown, Station, so hidden Mars does not stretch
    // the view.
    EXPECT_EQ(Map().Galaxy()->CameraBounds()->SafeArea().Max().y, PlanetOf(Station).Position().y);

    Buy(Station);
    PlanetOf(Station).Click();
    EXPECT_FALSE(Session().CanTransitionToHangar(Station));
    EXPECT_TRUE(Map().IsOpen());
}

TEST_F(Universe, TheBackKeyClosesItOnceAndGivesTheHangarBack) {
    BootWithLaunches(4);
    OpenMap();
    int closings = 0;
    Map().OnUniverseMapClose.Add(this, [&closings] { ++closings; });
    // Checked as off first, so that the later check shows that closing turned the fog back on.
    EXPECT_FALSE(Engine::SceneFog().isOn);

    CloseableUIManager::Current()->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_TRUE(Engine::SceneFog().isOn);
    EXPECT_TRUE(HangarCameraManager::Current()->RocketUICameraEnabled());
    EXPECT_TRUE(Mission().RocketUI()->IsActiveInHierarchy());
}

TEST_F(Universe, ACinematicCannotBeLeftAndRevealsTheNextPlanet) {
    BootWithLaunches(1000);
    OpenMap();
    Buy(Station);
    // Two seconds in, the cinematic must still be playing, or nothing would hold off the click and
    // the back key below.
    Play(2);
    PlanetOf(Moon).Click();
    CloseableUIManager::Current()->Close();
    ASSERT_TRUE(Map().IsOpen());

    AwaitCinematicEnd();
    EXPECT_EQ(PlanetOf(Station).State(), HangarState::New);
    EXPECT_EQ(PlanetOf(Mars).State(), HangarState::Locked);
}

TEST_F(Universe, EveryHangarCanBeBoughtEnteredAndLaunchedFrom) {
    BootWithLaunches(1000);
    for (const HangarBalance& balance : BalanceDatabase::Instance().GetAllHangarsBalance()) {
        const HangarId hangar = balance.HangarId();
        SCOPED_TRACE(hangar);
        OpenMap();
        // A hangar that can be entered already, such as the first, needs no purchase and so has no
        // cinematic to wait for.
        if (!Session().CanTransitionToHangar(hangar)) {
            Buy(hangar);
            AwaitCinematicEnd();
            EXPECT_TRUE(Map().CameraDrag()->IsEnabled());
        }
        PlanetOf(hangar).Click();
        Step(2);
        ASSERT_EQ(SpaceCenterSession::Current()->Id(), hangar);

        const int level = Hangar().Level();
        Launch();
        Mission().Minigame()->Skip();
        AwaitResults();
        CollectResults();
        EXPECT_EQ(Hangar().Level(), level + 1);
    }
    // One launch from each of fifteen hangars: 1000 + 15. Another hangar in the balance would
    // change this sum.
    EXPECT_EQ(Session().TotalRocketsLaunched(), 1015);
}

TEST_F(Universe, AnAwayHangarsCardShowsWhatItsPotGrowsBy) {
    const auto boost = [](float multiplier, double seconds) {
        IncomeBoostManager::Current().ActivateGlobalBoost("boost_income_local_02", multiplier,
                                                          static_cast<float>(seconds));
    };
    /// The short form of a figure on Earth's card: "35.1", "126K".
    const auto earthShows = [](std::string_view label) {
        for (const auto& item : Engine::ScreenSurvey::Items()) {
            if (item.object->Path().ends_with(std::string("Hangars/P0H0/Unlocked/") + std::string(label))) {
                std::string text = item.text;
                double scale = 1;
                // The unit goes first, since the scale letter is last only without it: "1.5M/s"
                // becomes "1.5M", then 1.5 times 1e6.
                if (text.ends_with("/s")) {
                    text.resize(text.size() - 2);
                }
                for (const auto& [suffix, power] : {std::pair{'K', 1e3}, {'M', 1e6}, {'B', 1e9}}) {
                    if (text.ends_with(suffix)) {
                        text.pop_back();
                        scale = power;
                    }
                }
                return std::stod(text) * scale;
            }
        }
        ADD_FAILURE() << label << " is not on Earth's card";
        return 0.0;
    };
    constexpr double Hour = 3600;
    const struct {
        const char* what;
        std::function<void()> beforeLeaving;
        std::function<void()> inTheMoon;
        /// Played on the map before the card is read. The pot never shrinks meanwhile.
        std::vector<double> onTheMap;
        // What Earth's income is multiplied by when the card is read. Boosts add up: 2.5 + 2 =
        // 4.5, not 5. In the second case 590 + 11 = 601 s outlasts the battery's 600 s, which
        // leaves 1.
        float multiplier;
    } cases[] = {
        {"a battery plugged in away beside a boost begun an hour before",
         [&] {
             boost(2.5f, 4 * Hour);
             Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(Hour));
         },
         [&] { boost(2, 4 * Hour); },
         {},
         4.5f},
        {"a battery that ends on the map", [&] { boost(2, 600); }, [] {}, {590, 11}, 1},
    };
    Boot(SampleSave("AfterTutorial"));
    for (const auto& [what, beforeLeaving, inTheMoon, onTheMap, multiplier] : cases) {
        SCOPED_TRACE(what);
        // The cases share one game, so the boosts of the case before must go, and the map may
        // still be open from it.
        IncomeBoostManager::Current().ClearAllBoosts();
        if (!Map().IsOpen()) {
            OpenMap();
        }
        Map().ChangeHangar(HangarId::FirstHangar);
        Play(1);
        if (IdleRewardUI& welcome = *Session().PersistentUI()->IdleRewardUI(); welcome.IsOpen()) {
            Session().IdleRewardManager().ApplyIdleReward(IdleRewardSource::None, false);
            welcome.Close();
        }
        beforeLeaving();
        Map().ChangeHangar(Moon);
        Play(1);
        ASSERT_EQ(SpaceCenterSession::Current()->Id(), Moon);
        inTheMoon();
        OpenMap();
        for (double earned = earthShows("Earned/Label"); const double seconds : onTheMap) {
            Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(seconds));
            Play(1.5f);
            // The exchange hands back the figure of the round before and stores the new one. No
            // frame runs between the two readings, so they agree.
            EXPECT_GE(earthShows("Earned/Label"), std::exchange(earned, earthShows("Earned/Label")));
        }

        const GameInfo& earth = *Session().GameInfoCache().Get(HangarId::FirstHangar);
        const double rate = HangarIdleRewardManager::GetIdleRewardPerSecond(earth).ToDouble() * multiplier;
        // The label keeps about three digits: 126K may be off by up to 1K, which is under 1%.
        EXPECT_NEAR(earthShows("Rate/Label"), rate, rate * 0.01);
        const double pot = earthShows("Earned/Label");
        // An hour's growth is large beside the rounding of the two readings. The first case's
        // boosts have about three and four hours left, so the rate holds throughout.
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(Hour));
        Play(1.5f);
        EXPECT_NEAR((earthShows("Earned/Label") - pot) / Hour, rate, rate * 0.02);
    }
}

} // namespace
