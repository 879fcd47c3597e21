/*
 * Lists the sources that an earning of currency can be booked under and pairs each with its text.
 * NamesOf takes a value just to be chosen by type and ignores which one it is.
 */
#pragma once

#include "engine/core/Enum.h"

/// Where an earning came from. The names travel in analytics.
enum class CurrencyEarnSource {
    // Numbering starts at 0, so a value-initialised source is Unknown. The rest count up to 23 for
    // Other, and a source inserted in between shifts the number of those after it.
    Unknown,
    Tutorial,
    WorkerUpgrade,
    DropItem,
    Minigame,
    RocketLaunch,
    Engineer,
    IAPShop,
    DailyReward,
    PiggyBank,
    RandomReward,
    InstantBoost,
    Roulette,
    IdleReward,
    DailyMission,
    RandomEventReward,
    SuperWorkerCardSurplus,
    Artifact,
    CoinGenerationBoost,
    IncomeBoost,
    Migration,
    RemoteReward,
    Hack,
    Other
};

// A new source needs a row here too, since the compiler does not report a missing one.
inline Engine::EnumTable<CurrencyEarnSource> NamesOf(CurrencyEarnSource) {
    using enum CurrencyEarnSource;
    return {{Unknown, "Unknown"},
            {Tutorial, "Tutorial"},
            {WorkerUpgrade, "WorkerUpgrade"},
            {DropItem, "DropItem"},
            {Minigame, "Minigame"},
            {RocketLaunch, "RocketLaunch"},
            {Engineer, "Engineer"},
            {IAPShop, "IAPShop"},
            {DailyReward, "DailyReward"},
            {PiggyBank, "PiggyBank"},
            {RandomReward, "RandomReward"},
            {InstantBoost, "InstantBoost"},
            {Roulette, "Roulette"},
            {IdleReward, "IdleReward"},
            {DailyMission, "DailyMission"},
            {RandomEventReward, "RandomEventReward"},
            {SuperWorkerCardSurplus, "SuperWorkerCardSurplus"},
            {Artifact, "Artifact"},
            {CoinGenerationBoost, "CoinGenerationBoost"},
            {IncomeBoost, "IncomeBoost"},
            {Migration, "Migration"},
            {RemoteReward, "RemoteReward"},
            {Hack, "Hack"},
            {Other, "Other"}};
}
