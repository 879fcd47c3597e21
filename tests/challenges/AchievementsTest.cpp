/*
 * Brings the figure behind each achievement to one below its value, then to the value, and reads
 * from the games service whether it was reported. A table pairs a function that reaches a given
 * value with the achievements on that figure, and one parametrised test climbs each row in a
 * single session. The functions are therefore called again and again with rising values and have
 * to build on what earlier calls left. Two further tests compare the table with the full set of
 * achievements and cover a sign-in that comes after the deed.
 */
#include "ChallengeTest.h"

#include "accounts/User.h"
#include "accounts/signin/DevicePlatformAuthHandler.h"
#include "app/ApplicationSession.h"
#include "challenges/achievements/AchievementManager.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "persistence/GameSaveFile.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "services/analytics/Analytics.h"

namespace {

using enum AchievementId;
using Game = ChallengeTest;

bool IsReported(AchievementId id) {
    // A few frames for the report to get from the game to the service.
    Game::Step(3);
    const AchievementInstance& instance = Game::Session().AchievementManager().GetAchievementInstanceById(id);
    // Asks the service under its own id instead of the game's record, so a deed that was noticed
    // but never sent does not pass.
    return Platform::Get<IGamesService>().AchievementProgress(instance.PlatformAchievementId()) == 100;
}

AnalyticsModel& Statistics() {
    // This is the live model: the functions below write to it to skip ahead.
    return Game::Session().Analytics().Model();
}

void LaunchUpTo(int total) {
    // Launches only the difference. After a total of 10, a call with 24 launches 14 more.
    Game::Session().LaunchRockets(total - Game::Session().TotalRocketsLaunched());
}

void EarnUpToPower(int power) {
    // Adds one amount at each call instead of topping up to a total. The value is the power, so
    // one below it is a whole power less.
    Game::Earn(Number(1.0, power), CurrencyEarnSource::Tutorial);
}

void ResearchUpTo(int total) {
    // Starts from what is already bought, so going from 49 to 50 buys one.
    for (int bought = Statistics().researchesBought; bought < total; ++bought) {
        Game::BuyResearch();
    }
}

template <Workstation Kind>
void UpgradeUpTo(int level) {
    const auto areas = Game::Mission().AllWorkAreas();
    // UpgradeArea takes a number of levels, not a target, hence the subtraction. The mission must
    // have an area of this kind, since the search result is used unchecked.
    Game::UpgradeArea(Kind, level - (*std::ranges::find(areas, Kind, &BaseWorkArea::Workstation))->Level());
}

// The count is a template parameter so that each version fits the plain function pointer in
// Ladder, which takes one value.
template <int Count>
void RaiseLeadersTo(int level) {
    for (int leader = 1; leader <= Count; ++leader) {
        Game::RaiseLeader(fmt::format("super_worker_{:02}", leader), level);
    }
}

void OpenHangarsUpTo(int count) {
    // Unlocking draws on money and launches, so both come before the loop.
    Game::MakeRich();
    LaunchUpTo(1000);
    while (std::ssize(Game::Session().AvailableHangars()) < count) {
        // The assertion also ends the loop: without it, a refused unlock would be tried forever.
        ASSERT_TRUE(Game::Session().UnlockHangar(Game::Session().NextHangarToUnlock()));
    }
}

/// The next three skip to the last deed, which is done for real.
void CollectDropItemNumber(int number) {
    // For 999 the ladder first calls with 998, which sets 997 and collects one, then with 999,
    // which sets 998 and collects one.
    Statistics().dropItemsCollected = number - 1;
    Game::CollectDropItem();
}

void HitTargetNumber(int number) {
    Statistics().minigameSuccessInteractions = number - 1;
    Game::HitTarget();
}

void MissTargetNumber(int number) {
    Statistics().minigameFailureInteractions = number - 1;
    // A miss needs a running minigame, and a launch brings one. Left unplayed, it ends as a
    // failure.
    if (!Game::Mission().Minigame()) {
        Game::Launch();
    }
    ASSERT_TRUE(Game::PlayUntil([=] { return Statistics().minigameFailureInteractions == number; }));
}

void LaunchWithFloors(int floors) {
    while (Game::Hangar().FloorCount() < floors) {
        Game::Hangar().AddFloor();
    }
    // The launch is repeated at each call because floors alone earn nothing: one with 13 must not
    // count, one with 14 must.
    Game::Session().LaunchRockets(1);
}

/// Achievements that one figure earns, each with the value that earns it.
struct Ladder {
    std::string name;
    void (*reach)(int value);
    // In rising order, because the figures are not brought down again within a session.
    std::vector<std::pair<AchievementId, int>> rungs;
};

// The leaders take three rows, as each achievement asks for another number of leaders at another
// level. In one shared session, raising three leaders to level 3 would mix with the other two
// goals.
const Ladder Ladders[] = {
    {"Launches",
     LaunchUpTo,
     {{LaunchFirstRocket, 1},
      {Launch10Rockets, 10},
      {Launch25Rockets, 25},
      {Launch50Rockets, 50},
      {Launch100Rockets, 100},
      {Launch200Rockets, 200}}},
    {"Profits",
     EarnUpToPower,
     {{HaveLifetimeProfitsOf1ab, 6},
      {HaveLifetimeProfitsOf1ad, 8},
      {HaveLifetimeProfitsOf1af, 10},
      {HaveLifetimeProfitsOf1ah, 12}}},
    {"ThreeLeaders", RaiseLeadersTo<3>, {{Have3LeadersAtLevel3, 3}}},
    {"TwoLeaders", RaiseLeadersTo<2>, {{Have2LeadersAtLevel5, 5}}},
    {"OneLeader", RaiseLeadersTo<1>, {{Have1LeadersAtLevel10, 10}}},
    {"Research",
     [](int total) {
         // Besides widening the choice of research, this makes the player rich for the purchases.
         // Later calls find the hangars open and go on to buy.
         OpenHangarsUpTo(15);
         ResearchUpTo(total);
     },
     {{Buy50Researches, 50}, {Buy100Researches, 100}, {Buy200Researches, 200}, {Buy400Researches, 400}}},
    {"Platform",
     UpgradeUpTo<Workstation::Platform>,
     {{ReachLevel100Platform, 100},
      {ReachLevel300Platform, 300},
      {ReachLevel500Platform, 500},
      {ReachLevel1000Platform, 1000}}},
    {"Elevator",
     UpgradeUpTo<Workstation::Elevator>,
     {{ReachLevel100Elevator, 100},
      {ReachLevel300Elevator, 300},
      {ReachLevel500Elevator, 500},
      {ReachLevel1000Elevator, 1000}}},
    {"Deliverer",
     UpgradeUpTo<Workstation::Deliverer>,
     {{ReachLevel100Deliverer, 100},
      {ReachLevel300Deliverer, 300},
      {ReachLevel500Deliverer, 500},
      {ReachLevel1000Deliverer, 1000}}},
    {"Hits", HitTargetNumber, {{HelpLaunch50Times, 50}}},
    {"Misses", MissTargetNumber, {{FailToHelpLaunch25Times, 25}}},
    {"Floors", LaunchWithFloors, {{LaunchRocketWith14Floors, 14}}},
    {"Drops", CollectDropItemNumber, {{Collect999DroppedItems, 999}}},
    {"Hangars",
     OpenHangarsUpTo,
     {{ReachMoon, 2},
      {ReachSpaceStation, 3},
      {ReachMars, 4},
      {ReachCeres, 5},
      {ReachAlphaStation, 6},
      {ReachEuropa, 7},
      {ReachGanymede, 8},
      {ReachDinerStation, 9},
      {ReachSaturn, 10},
      {ReachTitan, 11},
      {ReachEnceladus, 12},
      {ReachTriton, 13},
      {ReachNeptune, 14},
      {ReachHaumea, 15}}},
};

class Achievements : public ChallengeTest {
protected:
    static void AwaitSignIn() {
        // The test with the late sign-in shows that nothing is reported before this state, so a
        // ladder climbed earlier would fail for the wrong reason.
        ASSERT_TRUE(PlayUntil([] { return ApplicationSession::User().FirebaseAuthState() == AuthState::Connected; }));
    }
};

class EachAchievement : public Achievements, public testing::WithParamInterface<Ladder> {};

TEST_P(EachAchievement, IsReportedAtItsValueAndNoSooner) {
    const auto save = SampleSave("AfterTutorial");
    // The sample save has progress of its own. With no launches and one hangar, both ladders start
    // below their lowest rungs, 1 launch and 2 hangars.
    save->Model().gameSessionModel.totalRocketsLaunched = 0;
    save->Model().gameSessionModel.availableHangars = {HangarId::FirstHangar};
    Begin(save);
    AwaitSignIn();

    for (const auto& [id, value] : GetParam().rungs) {
        SCOPED_TRACE(Engine::EnumName(id));
        GetParam().reach(value - 1);
        EXPECT_FALSE(IsReported(id));
        GetParam().reach(value);
        EXPECT_TRUE(IsReported(id));
    }
}

INSTANTIATE_TEST_SUITE_P(Achievements, EachAchievement, testing::ValuesIn(Ladders),
                         [](const auto& test) { return test.param.name; });

TEST_F(Achievements, TheLaddersLeaveNoneOut) {
    std::set<AchievementId> covered;
    for (const Ladder& ladder : Ladders) {
        for (const auto& [id, value] : ladder.rungs) {
            covered.insert(id);
        }
    }
    EXPECT_EQ(covered.size(), AvailableAchievements::Achievements().size());
    // The set counts an id once even if two ladders name it, and it can hold only values of the
    // enum, so equal sizes mean that none is left out.
    EXPECT_EQ(covered.size(), Engine::EnumEntries<AchievementId>().size());
}

TEST_F(Achievements, WhatWasEarnedSignedOutIsReportedAtTheSignIn) {
    Platform::SetCondition("games", "off");
    Begin(SampleSave("AfterTutorial"));
    // Between two rungs, 10 and 25, so the sign-in must report the one and not the other.
    LaunchUpTo(12);
    EXPECT_FALSE(IsReported(Launch10Rockets));

    Platform::SetCondition("games", "on");
    ApplicationSession::User().AuthHandler().PlatformAuth().StartSignIn(true);
    AwaitSignIn();
    EXPECT_TRUE(IsReported(Launch10Rockets));
    EXPECT_FALSE(IsReported(Launch25Rockets));
}

} // namespace
