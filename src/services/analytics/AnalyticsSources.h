/*
 * Declares scoped enums that say where a spending, a reward or a request came from, each with a
 * NamesOf overload that returns its table of names.
 */
#pragma once

#include "engine/core/Enum.h"

// The reasons that analytics events carry. They travel by name.

enum class HardCurrencySpentSource {
    Fuel,
    Payload,
    LootBox,
    IncomeBoost,
    Research,
    LeaderUpgrade,
    IdleReward,
    Exchange,
    MissionReplace,
    RandomReward,
    InstantBoost
};
enum class AdCurrencySpentSource { IncomeBoost, LootBox, Exchange };
enum class ItemSource { Shop, EndMission, Tutorial, DailyReward, DailyMission };
enum class IncomeBoostSource { MainOffers, DailyOffer, Mystery };
enum class IdleRewardSource { None, Ad, HardCurrency };
enum class AskForReviewSource { RocketLaunched, SuperLaunchCrate, DailyReward, Settings, Tutorial };

// These overloads sit in the same namespace as the enums, so argument-dependent lookup finds the
// right one from an unqualified call in another namespace.
Engine::EnumTable<HardCurrencySpentSource> NamesOf(HardCurrencySpentSource);
Engine::EnumTable<AdCurrencySpentSource> NamesOf(AdCurrencySpentSource);
Engine::EnumTable<ItemSource> NamesOf(ItemSource);
Engine::EnumTable<IncomeBoostSource> NamesOf(IncomeBoostSource);
Engine::EnumTable<IdleRewardSource> NamesOf(IdleRewardSource);
Engine::EnumTable<AskForReviewSource> NamesOf(AskForReviewSource);
