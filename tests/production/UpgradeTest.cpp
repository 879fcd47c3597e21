/*
 * Checks buying levels and floors, both directly and through the upgrade panel, the buttons over
 * the areas and the switcher. Tests set the wallet with HoldStillWith, which also stops all work,
 * so that income cannot blur the amounts, and take prices from PriceOf, which sums the balance
 * rows. They then buy through UpgradeFloor or a click, and compare levels, coins, crews and shown
 * texts with values computed from the areas. One panel object serves all areas, so its texts must
 * be read before it is opened for another.
 */
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "gamedata/balance/BalanceTableSet.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/MissionBuilder.h"
#include "missions/screens/RocketUI.h"
#include "production/HangarTest.h"
#include "production/boosts/WorkAreaBoost.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/upgrade/WorkAreaSwitcher.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "ui/widgets/ButtonBehaviourUI.h"

namespace {

class UpgradeTest : public HangarTest {
protected:
    static Engine::SceneObject& OpenPanel(BaseWorkArea& area) {
        Mission().RocketUI()->ShowUpgradeUI(area);
        return Mission().RocketUI()->UpgradeUI()->Object();
    }

    static WorkAreaUIUpgradeButton& ButtonOver(const BaseWorkArea& area) {
        return *Mission().RocketUI()->ElementOf(area)->UpgradeButton();
    }

    static std::string TextOf(Engine::SceneObject& panel, std::string_view path) {
        return panel.Find(path)->Get<Engine::Label>()->Text();
    }

    // The area's own boost is among the arguments and the session's income boost is not, so the
    // expected rate contains a leader's skill but no battery factor.
    static Number RateOf(const BaseWorkArea& area) {
        return area.WorkAreaBalance().GetBoostedTechPerSecond(area.WorkerCount(), area.WorkAreaBoost(),
                                                              area.HangarResearchInfo(), area.GlobalResearchInfo());
    }

    static Number LoadOf(const BaseWorkArea& area) {
        return area.WorkAreaBalance().GetTotalCapacity(area.WorkerCount());
    }

    /// Up for their price, or down for nothing.
    static void MoveTo(BaseWorkArea& area, int level) {
        const int levels = level - area.Level();
        // Going down gives max(levels, 0) = 0 and so an empty wallet, which must be enough for a
        // negative amount. Whatever the wallet held before is gone, so callers have to fill it
        // again afterwards.
        HoldStillWith(PriceOf(area, std::max(levels, 0)));
        ASSERT_TRUE(area.UpgradeFloor(levels));
    }
};

TEST_F(UpgradeTest, PaysEveryMilestoneOnTheWayAndHiresTheNewWorkers) {
    OpenHangar(10, 10, {9});
    const Number price = PriceOf(Platform(0), 41);
    HoldStillWith(price * 0.9);
    // Read before the refused purchase, so that stars paid out for it would show in the difference
    // below.
    const int stars = Stars().Current();
    EXPECT_FALSE(Platform(0).UpgradeFloor(41));

    HoldStillWith(price * 3);
    // Going from 9 to 50 passes level 25 and reaches 50, and both milestones must pay. Two of the
    // three prices are left.
    ASSERT_TRUE(Platform(0).UpgradeFloor(41));
    EXPECT_EQ(Platform(0).Level(), 50);
    EXPECT_NEAR((Coins().Current() / price).ToDouble(), 2, 1e-9);
    EXPECT_EQ(Stars().Current() - stars,
              Platform(0).GetBalance(25)->HardCurrencyPerBoost() + Platform(0).GetBalance(50)->HardCurrencyPerBoost());
    EXPECT_EQ(Platform(0).WorkerCount(), 3);

    // Down at level 5 the crew must still be 3: losing levels dismisses nobody.
    ASSERT_TRUE(Platform(0).UpgradeFloor(-45));
    EXPECT_EQ(Platform(0).WorkerCount(), 3);
}

TEST_F(UpgradeTest, ThePreviewOfEachAmountIsWhatItBuysIntoEveryBand) {
    OpenHangar(1, 1, {1});
    const BalanceTableSet tables = BalanceTableSet::Load(false);
    const auto startsOf = [](const auto& bands) {
        std::vector<int> levels;
        for (const WorkAreaCommonCSV& band : bands) {
            levels.push_back(band.level);
        }
        return levels;
    };
    const std::pair<BaseWorkArea*, std::vector<int>> kinds[] = {{&Platform(0), startsOf(tables.engineerCommon)},
                                                                {&Elevator(), startsOf(tables.elevatorCommon)},
                                                                {&Deliverers(), startsOf(tables.delivererCommon)}};
    constexpr int Max = -1;
    // The maximum is given the coins for this many levels once the panel shows it.
    constexpr int LevelsOfMax = 3;

    for (const auto& [area, bandStarts] : kinds) {
        Engine::SceneObject& panel = OpenPanel(*area);
        for (const int bandStart : bandStarts) {
            for (const auto& [amount, toggle] : {std::pair{50, "//Amounts/Fifty"},
                                                 {10, "//Amounts/Ten"},
                                                 {1, "//Amounts/One"},
                                                 {Max, "//Amounts/Max"}}) {
                const int levels = amount == Max ? LevelsOfMax : amount;
                // For a band starting at 25, fifty levels would have to begin at -25, so that case
                // is left out. A band starting at 1 has no case at all.
                if (bandStart - levels < 1) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << Engine::EnumName(area->Workstation()) << " from "
                                                << bandStart - levels << " by " << amount);
                MoveTo(*area, bandStart - levels);
                // Ten levels into a band at 25 begin at 15, and the wallet gets exactly the price
                // of the steps from 15 to 24.
                HoldStillWith(amount == Max ? Number::Zero : PriceOf(*area, levels));
                panel.Find(toggle)->Get<Engine::Button>()->Click();
                if (amount == Max) {
                    ASSERT_EQ(TextOf(panel, "//Production/Gain/Amount"), "0/s");
                    // The panel already shows the maximum, and has to follow the wallet from no
                    // levels to three without another click. The extra hundredth keeps rounding
                    // from costing the third level, and must not reach a fourth.
                    HoldStillWith(PriceOf(*area, levels) * 1.01);
                }
                // The promised gains and the old figures are taken before the click, since buying
                // changes both.
                const std::string rateGain = TextOf(panel, "//Production/Gain/Amount");
                const std::string loadGain = TextOf(panel, "//Load/Gain/Amount");
                const Number rate = RateOf(*area);
                const Number load = LoadOf(*area);

                panel.Find("//Buy/Upgrade")->Get<Engine::Button>()->Click();
                ASSERT_EQ(area->Level(), bandStart);
                EXPECT_EQ(TextOf(panel, "//Production/Value"), RateOf(*area).ToNiceString(false) + "/s");
                // The exact difference is formatted once; subtracting two rounded texts could give
                // another figure.
                EXPECT_EQ(rateGain, (RateOf(*area) - rate).ToNiceString(false) + "/s");
                EXPECT_EQ(loadGain, (LoadOf(*area) - load).ToNiceString(false));
            }
        }
    }
}

TEST_F(UpgradeTest, ThePayloadsButtonBuysItWithoutOpeningThePanel) {
    OpenHangar(10, 10, {10});
    HoldStillWith(Platform(1).UpgradeCost());

    // With one floor in the hangar, Platform(1) is the payload. Once bought it leaves the list, so
    // Platform(1) must not be asked for again: at() would throw.
    Mission().RocketUI()->ElementOf(Platform(1))->OnClick();

    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 1u);
    EXPECT_EQ(Coins().Current(), Number::Zero);
    EXPECT_FALSE(Mission().RocketUI()->UpgradeUI()->IsActiveSelf());
}

TEST_F(UpgradeTest, StopsAtTheLastLevel) {
    OpenHangar(10, 10, {995});
    const Number price = PriceOf(Platform(0), 5);
    HoldStillWith(price * 4);
    // Asks for 10 levels where only 5 are left: 5 are bought and paid for, which leaves 3 of the 4
    // prices.
    ASSERT_TRUE(Platform(0).UpgradeFloor(10));
    EXPECT_EQ(Platform(0).Level(), 1000);
    EXPECT_NEAR((Coins().Current() / price).ToDouble(), 3, 1e-9);
    // There is still money, so this refusal comes from the last level alone.
    EXPECT_FALSE(Platform(0).UpgradeFloor(1));
    EXPECT_EQ(Platform(0).MaxUpgradeAmount(), 0);
    EXPECT_EQ(Platform(0).GetHardCurrencyRewardAmount(1010), 0);
}

TEST_F(UpgradeTest, TheMaximumFollowsMoneyAndLevelsUpAndDown) {
    OpenHangar(10, 10, {10});
    BaseWorkArea& area = Elevator();
    // From level 10 the purchases lead to 20, then 27, then down to 24. The pairs that buy 0 only
    // move the money, and UpgradeFloor(0) still has to return true.
    for (const auto& [affordable, bought] : {std::pair{30, 0}, {4, 0}, {0, 0}, {60, 10}, {7, 7}, {12, -3}, {25, 0}}) {
        const Number price = PriceOf(area, affordable);
        // The added tenth of a level's price keeps rounding from pushing the sum below the target,
        // and is too little for one more level.
        HoldStillWith(price + PriceOf(area, 1) * 0.1);
        ASSERT_EQ(area.MaxUpgradeAmount(), affordable);
        // For 0 affordable levels the tolerance is 0 as well, so the cost must be exactly zero.
        EXPECT_NEAR(area.GetUpgradeCost(affordable).ToDouble(), price.ToDouble(), price.ToDouble() * 1e-9);
        ASSERT_TRUE(area.UpgradeFloor(bought));
    }
}

TEST_F(UpgradeTest, BuyingAFloorRaisesTheTowerAndOffersTheNext) {
    OpenHangar(10, 10, {10, Locked, Locked});
    HoldStillWith(Platform(1).UnlockCost() * 0.5);
    const auto button = ButtonOver(Platform(1)).Get<Engine::Button>();
    const auto top = Mission().MissionBuilder()->TowerTop();
    EXPECT_FALSE(button->Interactable());
    // The floor above gets no button until the one below it has been bought.
    EXPECT_FALSE(ButtonOver(Platform(2)).IsActiveSelf());
    EXPECT_EQ(top->Position().y, 3);

    HoldStillWith(Platform(1).UnlockCost());
    button->Click();
    EXPECT_EQ(Platform(1).WorkerCount(), 1);
    EXPECT_EQ(Coins().Current(), Number::Zero);
    EXPECT_TRUE(ButtonOver(Platform(2)).IsActiveSelf());
    // One more open floor lifts the top by 3, from 3 to 6.
    EXPECT_EQ(top->Position().y, 6);
}

TEST_F(UpgradeTest, ThePanelNeitherSellsNoLevelsNorPromisesAWorkerWhoIsThere) {
    OpenHangar(10, 10, {10});
    // Just short of the price, yet the same at three digits.
    HoldStillWith(PriceOf(Platform(0), 1) * 0.99999);
    Engine::SceneObject& panel = OpenPanel(Platform(0));
    const auto buy = panel.Find("//Buy/Upgrade")->Get<Engine::Button>();
    ASSERT_TRUE(buy->Interactable());
    // The amount chosen so far leaves the button enabled although the coins fall short by a
    // hundred-thousandth. The maximum counts what they really cover, which is 0 levels, and so
    // disables it.
    panel.Find("//Amounts/Max")->Get<Engine::Button>()->Click();
    EXPECT_FALSE(buy->Interactable());

    const UpgradeUI& upgradeUI = *panel.Get<UpgradeUI>();
    EXPECT_EQ(upgradeUI.CurrentUpgradeAmount(), 0);
    EXPECT_EQ(panel.Find("//Bonus/Icon")->Get<Engine::Image>()->GetSprite(),
              Engine::TryLoad<Engine::Sprite>("Icons/Star"));
}

TEST_F(UpgradeTest, TheSwitcherSkipsLockedFloorsAndOutlivesTheMission) {
    OpenHangar(10, 10, {10, Locked});
    const auto panel = OpenPanel(Platform(0)).Get<UpgradeUI>();
    panel->WorkAreaSwitcher()->GoToNextElement();
    // The next floor is locked, so the step goes on to the deliverers.
    EXPECT_EQ(panel->CurrentWorkArea(), &Deliverers());
    panel->Close();

    Mission().EndMission();
    Play(1);
    OpenPanel(Deliverers());
    // The panel is kept across the end of the mission, while the areas are looked up afresh. A
    // switcher that held on to the old areas would give another address than &Elevator().
    panel->WorkAreaSwitcher()->GoToNextElement();
    EXPECT_EQ(panel->CurrentWorkArea(), &Elevator());
}

TEST_F(UpgradeTest, TheSlowLinkIsFlaggedUntilItIsUpgraded) {
    OpenHangar(1, 90, {60});
    Play(30);
    EXPECT_TRUE(ButtonOver(Deliverers()).BottleneckIndicator()->IsActive());
    EXPECT_FALSE(ButtonOver(Elevator()).BottleneckIndicator()->IsActive());
    ASSERT_TRUE(Deliverers().UpgradeFloor(1));
    // No time is played after the upgrade, so the purchase itself must put the flag out, not a
    // later measurement.
    EXPECT_FALSE(ButtonOver(Deliverers()).BottleneckIndicator()->IsActive());
}

TEST_F(UpgradeTest, EveryLinksPanelLeavesTheBatteryOutAndCountsTheLeadersSkillOnlyWhileItRuns) {
    OpenHangar(80, 88, {60});
    // Lasts 600 seconds, since the battery must still be running at the last check of this test.
    Session().IncomeBoostManager().ActivateGlobalBoost(IncomeBoostCatalog::LocalBoost00, 2, 600);
    // A leader whose skill doubles the output.
    Session().Player().Inventory().Add(CatalogDatabase::Instance().GetCatalogItem("super_worker_01"), 5);
    SuperWorker& leader = Session().SuperWorkerManager().GetSuperWorker("super_worker_01");
    ASSERT_TRUE(leader.Upgrade());
    leader.ChangeHangar(Earth);
    SuperWorkerBoostManager& skill = leader.BoostManager();
    const std::vector<BaseWorkArea*> links{&Platform(0), &Elevator(), &Deliverers()};
    const auto shownRate = [](BaseWorkArea& area) {
        Engine::SceneObject& panel = OpenPanel(area);
        const std::string rate = TextOf(panel, "//Production/Value");
        Mission().RocketUI()->UpgradeUI()->Close();
        Step();
        return rate;
    };
    // Rates with the battery but without the skill, which must also return once the skill has
    // ended.
    std::vector<std::string> plain;
    for (BaseWorkArea* area : links) {
        plain.push_back(shownRate(*area));
        EXPECT_EQ(plain.back(), RateOf(*area).ToNiceString(false) + "/s") << Engine::EnumName(area->Workstation());
    }

    skill.TriggerBoost();
    Step();
    for (std::size_t link = 0; link < links.size(); ++link) {
        EXPECT_EQ(shownRate(*links[link]), (RateOf(*links[link])).ToNiceString(false) + "/s");
        EXPECT_NE(shownRate(*links[link]), plain[link])
            << Engine::EnumName(links[link]->Workstation()) << " without the skill";
    }
    ASSERT_TRUE(PlayUntil([&] { return !skill.BoostActive(); }, 60));
    Play(40);
    for (std::size_t link = 0; link < links.size(); ++link) {
        EXPECT_EQ(shownRate(*links[link]), plain[link]) << Engine::EnumName(links[link]->Workstation()) << " reopened";
    }

    // What a level promises is what it then adds, the battery still running.
    Engine::SceneObject& panel = OpenPanel(Elevator());
    // The skill is over by now, so the promise is tested under the battery alone.
    const std::string promised = TextOf(panel, "//Production/Gain/Amount");
    const Number before = RateOf(Elevator());
    MoveTo(Elevator(), Elevator().Level() + 1);
    EXPECT_EQ(promised, (RateOf(Elevator()) - before).ToNiceString(false) + "/s");
    EXPECT_EQ(Session().IncomeBoostManager().TotalMultiplier(), 2);
}

} // namespace
