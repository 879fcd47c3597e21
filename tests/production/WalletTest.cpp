#include "production/hangar/HangarModifiersManager.h"
#include "production/wallets/Wallets.h"
#include "support/EngineTest.h"

namespace {

using WalletTest = EngineTest;

TEST_F(WalletTest, ListenersHearTheNewAmountFirstAndNothingOfARefusal) {
    SkillCurrencyModel model{.totalEarned = 10, .current = 10};
    SkillCurrencyManager wallet(model);
    std::vector<std::string> heard;
    wallet.OnChange.Add(this, [&](int now) { heard.push_back(fmt::format("change {}", now)); });
    wallet.OnEarn.Add(this, [&] { heard.emplace_back("earn"); });
    wallet.OnEarnSilent.Add(this, [&] { heard.emplace_back("silent"); });
    wallet.OnSpend.Add(this, [&](int amount, SourcePosition) { heard.push_back(fmt::format("spend {}", amount)); });

    EXPECT_FALSE(wallet.Spend(11));
    EXPECT_TRUE(wallet.Spend(0));
    wallet.Earn(0, CurrencyEarnSource::Other);
    EXPECT_TRUE(wallet.Spend(10));
    wallet.EarnSilent(3, CurrencyEarnSource::Other);

    EXPECT_EQ(heard, (std::vector<std::string>{"change 0", "spend 10", "change 3", "silent"}));
    EXPECT_EQ(model.current, 3);
    EXPECT_EQ(model.totalEarned, 13);
}

TEST_F(WalletTest, WholeAmountsStopAtTheLargestInteger) {
    constexpr int Largest = std::numeric_limits<int>::max();
    SkillCurrencyModel model{.totalEarned = Largest, .current = Largest - 1};
    SkillCurrencyManager(model).Earn(5, CurrencyEarnSource::Other);
    EXPECT_EQ(model.current, Largest);
    EXPECT_EQ(model.totalEarned, Largest);
}

TEST_F(WalletTest, CoinsPayAPriceThatReadsTheSameAndNeverGoBelowZero) {
    SoftCurrencyModel model{.totalEarned = {}, .current = Number(1234)};
    SoftCurrencyManager wallet(model);
    EXPECT_FALSE(wallet.Spend(Number(1240)));
    EXPECT_FALSE(wallet.Spend(Number(-5)));
    EXPECT_EQ(model.current, Number(1234));
    EXPECT_TRUE(wallet.Spend(Number(1239)));
    EXPECT_EQ(model.current, Number::Zero);
}

struct Source : IHangarModifiers {
    void SetProduction(float value) {
        SetModifier(HangarModifier::OverallProduction, value);
        OnChange.Raise();
    }
};

TEST(HangarModifiers, AddUpOverTheCurrentSourcesSkippingNeutralOnes) {
    Source research;
    Source leader;
    Source nextLeader;
    HangarModifiersManager combined({&research, &leader});
    research.SetProduction(1.2f);
    EXPECT_FLOAT_EQ(combined.OverallProductionModifier(), 1.2f);
    leader.SetProduction(1.5f);
    EXPECT_FLOAT_EQ(combined.OverallProductionModifier(), 2.7f);

    combined.Update({&research, &nextLeader});
    int changes = 0;
    combined.OnChange.Add(&research, [&] { ++changes; });
    leader.SetProduction(9);
    research.SetProduction(1);
    nextLeader.SetProduction(0.8f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(combined.OverallProductionModifier(), 0.8f);
    EXPECT_EQ(combined.BuildGoalModifier(), 1);
}

} // namespace
