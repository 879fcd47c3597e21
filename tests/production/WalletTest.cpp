/*
 * Checks that wallets keep their balance and lifetime total right when amounts are refused,
 * clamped or endless, and that modifiers from several sources combine. The wallets write straight
 * into a model that the test owns, so the tests read that model after a call. Listeners record
 * what was raised and in which order. The modifier test swaps the sources under a manager and
 * checks that only the current ones still count.
 */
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

    // 11 is more than the 10 held and is refused. Spending 0 succeeds and earning 0 is accepted,
    // but neither raises an event.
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
    // The balance is 1 below the limit and 5 are earned, so a plain int addition would overflow,
    // which is undefined in C++.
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
    // 1239 is 5 more than the 1234 held but agrees with it in the first three digits, so it is
    // accepted and the balance stops at zero instead of -5. 1240 differs in the third digit and is
    // refused.
    EXPECT_TRUE(wallet.Spend(Number(1239)));
    EXPECT_EQ(model.current, Number::Zero);
}

TEST_F(WalletTest, CoinsRefuseAnAmountWithoutEndOrNoAmountAtAll) {
    ExpectError("refused to earn");
    ExpectError("refused to spend");
    SoftCurrencyModel model{.totalEarned = Number(5000), .current = Number(1234)};
    SoftCurrencyManager wallet(model);
    int changes = 0;
    wallet.OnChange.Add(this, [&changes] { ++changes; });
    for (const Number& amount : {Number(std::numeric_limits<double>::quiet_NaN()), Number::Infinity,
                                 Number::NegativeInfinity, Number(1) / Number::Zero}) {
        wallet.Earn(amount, CurrencyEarnSource::Other);
        wallet.EarnSilent(amount, CurrencyEarnSource::Other);
        EXPECT_FALSE(wallet.Spend(amount)) << amount;
    }
    EXPECT_EQ(std::tuple(model.current, model.totalEarned, changes), std::tuple(Number(1234), Number(5000), 0));
    // The largest amount has nowhere to grow, and would be endless twice over.
    const Number largest(1e308, std::numeric_limits<std::int64_t>::max());
    SoftCurrencyModel full{.totalEarned = {}, .current = largest};
    SoftCurrencyManager(full).Earn(largest, CurrencyEarnSource::Other);
    // The total alone could have taken the amount, but a refusal leaves both fields as they were.
    EXPECT_EQ(std::pair(full.current, full.totalEarned), std::pair(largest, Number::Zero));

    wallet.Earn(Number(66), CurrencyEarnSource::Other);
    EXPECT_TRUE(wallet.Spend(Number(1300)));
    EXPECT_EQ(std::tuple(model.current, model.totalEarned, changes), std::tuple(Number::Zero, Number(5066), 2));
}

struct Source : IHangarModifiers {
    void SetProduction(float value) {
        // The value is stored before the event is raised, so that a listener reading it back gets
        // the new one.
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
    // The update dropped this source, so its 9 neither counts nor raises a change.
    leader.SetProduction(9);
    research.SetProduction(1);
    nextLeader.SetProduction(0.8f);
    EXPECT_EQ(changes, 2);
    // Research is back at the neutral 1 and drops out of the sum, which leaves 0.8 and not 1.8.
    EXPECT_FLOAT_EQ(combined.OverallProductionModifier(), 0.8f);
    EXPECT_EQ(combined.BuildGoalModifier(), 1);
}

} // namespace
