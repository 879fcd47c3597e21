/*
 * Pairs the enumerators of each source enum with the text that stands for them. The NamesOf
 * overloads are told apart by the type of their argument alone; its value is not read, so a caller
 * may pass any value of the enum. An enumerator added to the header needs a row here too, since
 * the language does not tie the two lists together.
 */
#include "services/analytics/AnalyticsSources.h"

Engine::EnumTable<HardCurrencySpentSource> NamesOf(HardCurrencySpentSource) {
    using enum HardCurrencySpentSource;
    return {{Fuel, "Fuel"},
            {Payload, "Payload"},
            {LootBox, "LootBox"},
            {IncomeBoost, "IncomeBoost"},
            {Research, "Research"},
            {LeaderUpgrade, "LeaderUpgrade"},
            {IdleReward, "IdleReward"},
            {Exchange, "Exchange"},
            {MissionReplace, "MissionReplace"},
            {RandomReward, "RandomReward"},
            {InstantBoost, "InstantBoost"}};
}

// The using declaration stays inside each function because the enums share names: IncomeBoost,
// LootBox and Exchange occur both here and in HardCurrencySpentSource, and would clash in one
// scope.
Engine::EnumTable<AdCurrencySpentSource> NamesOf(AdCurrencySpentSource) {
    using enum AdCurrencySpentSource;
    return {{IncomeBoost, "IncomeBoost"}, {LootBox, "LootBox"}, {Exchange, "Exchange"}};
}

Engine::EnumTable<ItemSource> NamesOf(ItemSource) {
    using enum ItemSource;
    return {{Shop, "Shop"},
            {EndMission, "EndMission"},
            {Tutorial, "Tutorial"},
            {DailyReward, "DailyReward"},
            {DailyMission, "DailyMission"}};
}

Engine::EnumTable<IncomeBoostSource> NamesOf(IncomeBoostSource) {
    using enum IncomeBoostSource;
    return {{MainOffers, "MainOffers"}, {DailyOffer, "DailyOffer"}, {Mystery, "Mystery"}};
}

Engine::EnumTable<IdleRewardSource> NamesOf(IdleRewardSource) {
    using enum IdleRewardSource;
    return {{None, "None"}, {Ad, "Ad"}, {HardCurrency, "HardCurrency"}};
}

Engine::EnumTable<AskForReviewSource> NamesOf(AskForReviewSource) {
    using enum AskForReviewSource;
    return {{RocketLaunched, "RocketLaunched"},
            {SuperLaunchCrate, "SuperLaunchCrate"},
            {DailyReward, "DailyReward"},
            {Settings, "Settings"},
            {Tutorial, "Tutorial"}};
}
