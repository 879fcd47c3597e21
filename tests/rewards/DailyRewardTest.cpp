/*
 * Checks when a daily reward can be claimed and which row of the calendar it gives. The tests
 * simulate the wall clock and its offset from UTC, claim through the rewards object and edit the
 * saved model directly, since both share it. The next claim opens at local midnight, so most
 * expectations are distances to that midnight. One test runs on the real screen and one checks how
 * a row's item list is parsed.
 */
#include "RewardTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "production/Player.h"
#include "production/PlayerModel.h"
#include "rewards/Rewards.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "rewards/daily/screens/DailyRewardItemUI.h"
#include "support/EngineTest.h"

namespace {

class DailyRewardTest : public EngineTest {
protected:
    /// 0 when there is nothing to claim.
    int ClaimDay() {
        // Asking for the next reward also claims it: a second call on the same day finds nothing.
        const DailyRewardDatabaseEntry* row = rewards.GetNextDailyReward();
        return row ? row->day : 0;
    }

    static void Advance(double minutes) { Engine::WallClock::Advance(Engine::TimeSpan::FromMinutes(minutes)); }

    // Declared before the rewards object, which is built on it and reads later changes to it.
    RewardsModel model;
    Rewards rewards{model};
};

TEST_F(DailyRewardTest, OneRowForEachLocalDay) {
    // A minute before midnight, nine hours east of Greenwich.
    Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2030-05-17T14:59:00Z"), Engine::TimeSpan::FromHours(9));
    EXPECT_EQ(ClaimDay(), 1);
    EXPECT_EQ(ClaimDay(), 0);

    // The claim has to survive a save and a load. It is 23:59 local time, so 60 seconds remain.
    model = Engine::FromJson<RewardsModel>(Engine::ToJson(model));
    EXPECT_EQ(rewards.DailyRewardTimeLeft().TotalSeconds(), 60);
    Advance(1);
    EXPECT_EQ(ClaimDay(), 2);
    Advance(-3 * 1440);
    EXPECT_EQ(ClaimDay(), 0);
    // Three days back and eight forward land five days after the last claim, yet only one row is
    // given: missed days do not pile up.
    Advance(8 * 1440);
    EXPECT_EQ(ClaimDay(), 3);
    EXPECT_EQ(ClaimDay(), 0);
}

TEST_F(DailyRewardTest, ASavedTimeMoreThanADayAheadWaitsADayAndIsHeldThere) {
    using Engine::TimeSpan;
    // Eight in the morning, local time, two hours east of Greenwich.
    Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2026-12-30T06:00:00Z"), TimeSpan::FromHours(2));
    const Engine::DateTime now = Engine::DateTime::Now();
    const struct {
        TimeSpan saved, left;
    } cases[] = {
        {TimeSpan::FromDays(3 * 365), TimeSpan::FromDays(1)},
        {TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1), TimeSpan::FromDays(1)},
        {TimeSpan::FromHours(16), TimeSpan::FromHours(16)},
        {TimeSpan::FromHours(5), TimeSpan::FromHours(5)},
        {TimeSpan::FromHours(-5), TimeSpan::FromHours(-5)},
    };
    for (const auto& [saved, left] : cases) {
        model.nextDailyRewardTime = now + saved;
        // Asking for the time left also writes a held time back to the model. A time already past
        // stays negative and is not raised to zero.
        EXPECT_EQ(rewards.DailyRewardTimeLeft(), left) << saved.TotalHours() << " h";
        EXPECT_EQ(model.nextDailyRewardTime, now + left);
    }

    // It comes a day later, and the next one at the midnight after that.
    model.nextDailyRewardTime = now.AddDays(3 * 365);
    EXPECT_EQ(ClaimDay(), 0);
    Advance(24 * 60 - 1);
    EXPECT_EQ(ClaimDay(), 0);
    Advance(1);
    EXPECT_EQ(ClaimDay(), 1);
    // It is eight in the morning again, one day on, so midnight is 16 hours away.
    EXPECT_EQ(rewards.DailyRewardTimeLeft(), TimeSpan::FromHours(16));
}

TEST_F(DailyRewardTest, ACountdownOverAChangeOfDaylightSavingCountsTheHoursThatPass) {
    const char* const zone = std::getenv("TZ");
    // Copied, because the setenv call below may invalidate the pointer that getenv returned.
    const std::string before = zone ? zone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Half past midnight, summer time, on the night that the clocks go back from three to two.
    Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2030-10-26T22:30:00Z"), std::nullopt);
    EXPECT_EQ(ClaimDay(), 1);
    // From 00:30 to midnight is 23.5 hours by the clock, plus the hour that comes twice. The
    // result is longer than 24 hours and must still not be held down to them.
    EXPECT_EQ(rewards.DailyRewardTimeLeft(), Engine::TimeSpan::FromHours(24.5));
    Advance(24.5 * 60 - 1);
    EXPECT_EQ(ClaimDay(), 0);
    Advance(1);
    EXPECT_EQ(ClaimDay(), 2);
    // And in spring, the night that the clocks go forward from two to three.
    Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2031-03-29T23:30:00Z"), std::nullopt);
    model = {};
    EXPECT_EQ(ClaimDay(), 1);
    // The same 23.5 hours by the clock, less the hour that is skipped.
    EXPECT_EQ(rewards.DailyRewardTimeLeft(), Engine::TimeSpan::FromHours(22.5));
    if (zone) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library reads TZ again only on this call, and later tests in the process depend on the
    // old zone.
    tzset();
}

TEST_F(DailyRewardTest, TheCalendarStartsAgainAfterItsEnd) {
    model.dailyRewardIndex = 29;
    EXPECT_EQ(ClaimDay(), 30);
    EXPECT_EQ(model.dailyRewardIndex, 0);

    // Clearing the model also clears the time of the next claim, which would otherwise refuse this
    // one. An index past the end starts over at day 1.
    model = {};
    model.dailyRewardIndex = 45;
    EXPECT_EQ(ClaimDay(), 1);
}

using DailyRewardScreenTest = RewardTest;

TEST_F(DailyRewardScreenTest, OpensWithTodaysTileAtTheTop) {
    Start();
    // The index counts from 0 and the tiles from 1, so 11 is Day12.
    Session().Player().Rewards().SetCurrentDailyRewardIndex(11);
    Tap("ShopTab/Button");
    Tap("DailyRewardsTab");
    Play(0.5f);
    const auto tiles = Engine::Scenes::FindAll<DailyRewardItemUI>();
    const auto today = std::ranges::find(tiles, "Day12", [](const auto& tile) { return tile->Object().Name(); });
    ASSERT_NE(today, tiles.end());
    const auto content = (*today)->Object().Parent()->Get<Engine::RectTransform>();
    // The content is scrolled by the tile's own offset, with the sign turned, which brings the
    // tile to the top.
    EXPECT_NEAR(content->AnchoredPosition().y, -(*today)->Object().LocalPosition().y, 0.5);
    EXPECT_TRUE((*today)->RewardState().As<PresentState>());
}

TEST_F(DailyRewardTest, ItemIdsAreTrimmedAndEmptyOnesDropped) {
    DailyRewardDatabaseEntry row;
    row.rewards = " a ,, b,a , ";
    // Repeated ids are kept and the order is that of the text; an entry of spaces alone counts as
    // empty.
    EXPECT_EQ(row.DailyRewards(), (std::vector<std::string>{"a", "b", "a"}));
}

} // namespace
