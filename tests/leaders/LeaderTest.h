/*
 * Boots a save from after the tutorial for each test and empties its hangars of leaders, leaving
 * the tests to place their own.
 */
#pragma once

#include "leaders/SuperWorkerCatalog.h"
#include "leaders/SuperWorkerManager.h"
#include "production/Player.h"
#include "support/GameTest.h"

/// A game on Earth, with the Moon unlocked, no leader in either and a thousand of hard currency.
class LeaderTest : public GameTest {
protected:
    static constexpr HangarId Earth{0, 0};
    static constexpr HangarId Moon{0, 1};

    LeaderTest() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
        Session().ChangeGameContext(Earth);
        for (const auto& leader : Leaders().AllSuperWorkers()) {
            leader->RemoveFromCurrentHangar();
        }
        HardCurrency().SetCurrent(1000);
        Step(2);
    }

    static SuperWorkerManager& Leaders() { return Session().SuperWorkerManager(); }
    static HardCurrencyManager& HardCurrency() { return Session().Player().HardCurrencyWallet(); }

    static SuperWorker& GiveCards(std::string_view id, int cards) {
        Inventory::Current().Add(SuperWorkerCatalog::Instance().FindSuperWorker(id), cards);
        return Leaders().GetSuperWorker(id);
    }

    // Recruiting is the leader's first upgrade: one card brings him in, the count is raised to his
    // goal, and the upgrade spends it. He ends on level 1 with no cards left and in no hangar, and
    // the hard currency is untouched.
    static SuperWorker& Recruit(std::string_view id) {
        SuperWorker& leader = GiveCards(id, 1);
        leader.SetCurrentCardAmount(leader.GoalCardAmount());
        EXPECT_TRUE(leader.Upgrade());
        return leader;
    }
};
