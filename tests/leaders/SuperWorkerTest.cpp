/*
 * Checks the rules behind the leaders without opening a screen: what a level costs, when surplus
 * cards are paid out, how hangars are swapped, and how skills and boosts outlast a restart. Timer
 * events are appended as words to one string, so that a single comparison covers which events
 * came, how often and in what order. Tests subscribe again after a restart and look the leader up
 * anew. Several of them move or fix the clock, because boost and cooldown are kept as points in
 * time.
 */
#include "leaders/LeaderBalances.h"
#include "leaders/LeaderTest.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"

namespace {

class SuperWorkerTest : public LeaderTest {
protected:
    /// Notes the timer's events in `events`.
    void Watch(SuperWorker& leader) {
        SuperWorkerBoostManager& timer = leader.BoostManager();
        timer.OnBoostTriggered.Add(this, [this] { events += "triggered "; });
        timer.OnBoostStart.Add(this, [this] { events += "start "; });
        timer.OnBoostEnd.Add(this, [this] { events += "end "; });
        timer.OnCooldownEnd.Add(this, [this] { events += "ready "; });
    }

    // Looks him up on each call, so that a test can go on using it after a restart without holding
    // a reference across it.
    static SuperWorker& Otto() { return Leaders().GetSuperWorker("super_worker_02"); }
    /// Recruits him to Earth, watches him, and starts his boost.
    void TriggerOttosBoost() {
        Recruit("super_worker_02").ChangeHangar(Earth);
        Step(2);
        // Watching has to come before the trigger, or "triggered start " would be missing from the
        // events.
        Watch(Otto());
        Otto().BoostManager().TriggerBoost();
    }

    std::string events;
};

TEST_F(SuperWorkerTest, LevelCostsCardsAndHardCurrencyAndReachesTheHangar) {
    SuperWorker& leader = Recruit("super_worker_02");
    leader.ChangeHangar(Moon);
    // Goal and price are read before any attempt, as both belong to the level the leader is on
    // now.
    const int cards = leader.GoalCardAmount();
    const int price = leader.Balance().CurrencyUpgradeCost();

    // Each refusal is tested at the smallest shortage: first one card too few, then a card to
    // spare but one unit of currency too few.
    leader.SetCurrentCardAmount(cards - 1);
    EXPECT_FALSE(leader.Upgrade());
    leader.SetCurrentCardAmount(cards + 1);
    HardCurrency().SetCurrent(price - 1);
    EXPECT_FALSE(leader.Upgrade());
    EXPECT_EQ(leader.Level(), 1);

    HardCurrency().SetCurrent(price);
    EXPECT_TRUE(leader.Upgrade());
    // One card more than the goal was in hand, and one is left: the refused attempts took nothing.
    EXPECT_EQ(leader.CurrentCardAmount(), 1);
    EXPECT_EQ(HardCurrency().Current(), 0);

    const auto bonus = [](PassiveAbilityId id) {
        return LeaderBalances::PassiveBonus(LeaderBalances::At("super_worker_02", 2), id);
    };
    const IHangarModifiers& moon = Session().GameInfoCache().Get(Moon)->ModifiersManager();
    // The production bonus is added to 1 while the other two are taken from it. With a bonus of
    // 0.25, production would read 1.25 and the upgrade cost 0.75. The Moon gets them although the
    // game is on Earth.
    EXPECT_EQ(moon.OverallProductionModifier(), 1 + bonus(PassiveAbilityId::Production));
    EXPECT_EQ(moon.OverallUpgradeCostModifier(), 1 - bonus(PassiveAbilityId::UpgradeCost));
    EXPECT_EQ(moon.OverallMoveSpeedModifier(), 1 - bonus(PassiveAbilityId::WorkCycle));
}

TEST_F(SuperWorkerTest, OnlyCardsBeyondTheHighestLevelArePaidOut) {
    SuperWorker& leader = Recruit("super_worker_02");
    const int need = leader.Balance().CardsRequiredToMaxLevel();
    // Two cards short of the highest level, nothing is paid. Five more make three too many, and 15
    // is paid, 5 for each. The next four are all surplus and pay 20. Surplus cards still stay in
    // the count, which ends at need + 7.
    GiveCards(leader.Id(), need - 2);
    EXPECT_EQ(HardCurrency().Current(), 1000);
    GiveCards(leader.Id(), 5);
    EXPECT_EQ(HardCurrency().Current(), 1015);
    GiveCards(leader.Id(), 4);
    EXPECT_EQ(HardCurrency().Current(), 1035);
    EXPECT_EQ(leader.CurrentCardAmount(), need + 7);

    // A leader who was never recruited pays nothing, however many cards he gets.
    GiveCards("super_worker_03", 5000);
    EXPECT_EQ(HardCurrency().Current(), 1035);
}

TEST_F(SuperWorkerTest, DisplacedLeaderTakesTheNewcomersFormerPlace) {
    SuperWorker& otto = Recruit("super_worker_02");
    SuperWorker& mei = Recruit("super_worker_03");
    otto.ChangeHangar(Earth);
    // The newcomer comes from no hangar, so the displaced leader is left without one. In the
    // second round she comes from Earth, and he takes Earth in exchange.
    mei.ChangeHangar(Earth);
    EXPECT_EQ(otto.CurrentHangar(), HangarId::Invalid);
    EXPECT_FALSE(otto.GetPersistence().ReferenceInUse());

    otto.ChangeHangar(Moon);
    mei.ChangeHangar(Moon);
    EXPECT_EQ(&Leaders().GetSuperWorker(Earth), &otto);
    EXPECT_EQ(otto.CurrentHangar(), Earth);
    EXPECT_EQ(&Leaders().GetSuperWorker(Moon), &mei);

    mei.RemoveFromCurrentHangar();
    // An empty hangar answers with the default worker, which refuses changes.
    EXPECT_TRUE(Leaders().GetSuperWorker(Moon).IsDefault());
    EXPECT_THROW(SuperWorker::DefaultWorker().SetIsNew(false), Engine::InvalidOperation);
}

TEST_F(SuperWorkerTest, LeaderWhoIsSwappedInGoesOnBoosting) {
    SuperWorker& otto = Recruit("super_worker_02");
    SuperWorker& mei = Recruit("super_worker_03");
    otto.ChangeHangar(Earth);
    mei.ChangeHangar(Moon);
    mei.BoostManager().TriggerBoost();

    // Watched only after the trigger, so the events come from the swap alone. The swap sends her
    // from the Moon to Earth, where the running boost starts again without being triggered or
    // ended.
    Watch(mei);
    otto.ChangeHangar(Moon);
    EXPECT_EQ(events, "start ");
}

TEST_F(SuperWorkerTest, TrainedSkillsSurviveARestart) {
    SuperWorker& leader = Recruit("super_worker_03");
    const ActiveAbilityInfo& second = leader.Balance().Actives().at(1);
    auto& wallet = Session().Player().SkillCurrencyWallet();
    // The wallet holds the price of exactly one step. The repeated call must not charge again, and
    // the balance stays at 0.
    wallet.SetCurrent(second.GetUpgradeCost(1));
    leader.UpgradeSkill(second.Id(), 1);
    leader.UpgradeSkill(second.Id(), 1);
    EXPECT_EQ(wallet.Current(), 0);

    Restart();
    const auto& skills = Leaders().GetSuperWorker("super_worker_03").ActiveSkills().AllSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].UpgradeCount(), 1);
    EXPECT_EQ(skills[1].CurrentBonus(), second.GetUpgradeBonus(1));
}

TEST_F(SuperWorkerTest, BoostAndCooldownRunOnAcrossRestarts) {
    TriggerOttosBoost();
    const float duration = Otto().Balance().AbilityDuration();
    const float cooldown = Otto().Balance().AbilityCooldown();
    // A trigger during a running boost is ignored: the events show one trigger and one start.
    Otto().BoostManager().TriggerBoost();
    EXPECT_EQ(std::exchange(events, ""), "triggered start ");

    // Ten seconds of the boost are left after this restart, and playing 11 takes it past its end.
    // With a boost of 60 seconds, the game would be away for 50.
    Restart(duration - 10);
    Watch(Otto());
    EXPECT_TRUE(Otto().BoostManager().BoostActive());
    Play(11);
    EXPECT_EQ(std::exchange(events, ""), "end ");

    // About one second of the cooldown has already been played, so some 14 are left when the game
    // is back, and the 15 played next take it past the end.
    Restart(cooldown - 15);
    Watch(Otto());
    EXPECT_FALSE(Otto().BoostManager().BoostAvailable());
    Play(15);
    EXPECT_EQ(events, "ready ");
    EXPECT_TRUE(Otto().BoostManager().BoostAvailable());
}

TEST_F(SuperWorkerTest, AClockSetBackLeavesTheBoostAndItsCooldownAsTheyWereAndASaveAheadIsHeldToATriggerNow) {
    using Engine::DateTime;
    TriggerOttosBoost();
    const float duration = Otto().Balance().AbilityDuration();
    const float cooldown = Otto().Balance().AbilityCooldown();
    Play(3);

    // While the boost runs, in play and across a restart.
    Engine::WallClock::Move(Engine::TimeSpan::FromDays(-2 * 365));
    const DateTime now = DateTime::UtcNow();
    // What counts is the time left, not the date. With a boost of 60 seconds, 57 must remain after
    // the three played, although the clock has just gone back two years.
    EXPECT_NEAR((Otto().BoostManager().BoostEndTime() - now).TotalSeconds(), duration - 3, 0.1);
    EXPECT_NEAR((Otto().BoostManager().CooldownEndTime() - now).TotalSeconds(), duration + cooldown - 3, 0.1);
    Play(duration + 1);
    EXPECT_EQ(std::exchange(events, ""), "triggered start end ");
    const DateTime rested = Otto().BoostManager().CooldownEndTime();
    Restart(-3 * 365 * 86400.0);
    Watch(Otto());
    // Here the end of the cooldown itself is compared, taken just before a restart that sets the
    // clock back another three years.
    EXPECT_EQ(Otto().BoostManager().CooldownEndTime(), rested);
    EXPECT_FALSE(Otto().BoostManager().BoostAvailable());

    // Saved by a clock three years ahead.
    SuperWorkerItemReference saved = Otto().GetPersistence();
    // Both ends are written to the leader's saved data, where the restart picks them up. Left as
    // they are, neither could pass in the play below.
    saved.SetBoostEndTime(DateTime::UtcNow().AddDays(3 * 365).ToBinary());
    saved.SetCooldownEndTime(DateTime::UtcNow().AddDays(3 * 365).ToBinary());
    Restart();
    Watch(Otto());
    EXPECT_TRUE(Otto().BoostManager().BoostActive());
    // Long enough for a whole boost and a whole cooldown counted from the restart, with a second
    // and a half to spare.
    Play(duration + cooldown + 1.5f);
    EXPECT_EQ(events, "end ready ");
}

TEST_F(SuperWorkerTest, BoostIsOnWhileItsEndIsAheadAndReadyOnceTheCooldownEndIsPast) {
    using Engine::DateTime;
    SuperWorker& leader = Recruit("super_worker_02");
    SuperWorkerBoostManager& timer = leader.BoostManager();
    const DateTime trigger = DateTime::UtcNow().AddSeconds(1);
    // Fixes the clock at the very moment handed to the trigger, so that both ends can be worked
    // out to the tick.
    Engine::WallClock::Simulate(trigger);
    timer.TriggerBoost(trigger);
    const DateTime boostEnd = trigger.AddSeconds(leader.Balance().AbilityDuration());
    const DateTime cooldownEnd = boostEnd.AddSeconds(leader.Balance().AbilityCooldown());
    const Engine::TimeSpan tick{1};

    struct Case {
        const char* when;
        DateTime now;
        bool active;
        bool available;
    };
    // The two limits are strict in opposite ways: the boost is on only before its end, and the
    // next one is ready only after the cooldown's end. At exactly the cooldown's end, neither
    // holds.
    const std::vector<Case> cases{
        {"a tick before the boost ends", boostEnd - tick, true, false},
        {"as the boost ends", boostEnd, false, false},
        {"as the cooldown ends", cooldownEnd, false, false},
        {"a tick after that", cooldownEnd + tick, false, true},
    };
    for (const auto& [when, now, active, available] : cases) {
        Engine::WallClock::Simulate(now);
        EXPECT_EQ(timer.BoostActive(), active) << when;
        EXPECT_EQ(timer.BoostAvailable(), available) << when;
    }

    Watch(leader);
    // Goes back one tick from the last case, to the instant at which a trigger must still be
    // refused, without an event and without a later cooldown.
    Engine::WallClock::Simulate(cooldownEnd);
    timer.TriggerBoost();
    EXPECT_EQ(events, "") << "A trigger as the cooldown ends";
    EXPECT_EQ(timer.CooldownEndTime(), cooldownEnd);
}

TEST_F(SuperWorkerTest, ResetCooldownIsAtOnceAndAnnouncedOnce) {
    SuperWorker& leader = Recruit("super_worker_02");
    // A negative remainder means that the boost is already over. With a cooldown of 600 seconds it
    // would have ended 598 seconds ago, which leaves 2 of the cooldown.
    leader.BoostManager().SetRemainingDuration(2 - leader.Balance().AbilityCooldown());
    Watch(leader);
    leader.BoostManager().ResetCooldown();
    EXPECT_TRUE(leader.BoostManager().BoostAvailable());
    // Plays past the moment at which the cooldown would have ended by itself, where a second
    // "ready " would show.
    Play(3);
    EXPECT_EQ(events, "ready ");
}

} // namespace
