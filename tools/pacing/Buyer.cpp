#include "pacing/Buyer.h"

namespace {

using Settings::DAYS_TO_SECONDS;
using Settings::HOURS_TO_SECONDS;

constexpr double FirstSitting = HOURS_TO_SECONDS;
constexpr double VisitLength = 10 * Settings::MINUTES_TO_SECONDS;
constexpr double TimeBetweenVisits = 4 * HOURS_TO_SECONDS;
constexpr int VisitsPerDay = 4;

// Seconds in which nothing is produced: the greeting and the first hires, a launch with its minigame and results,
// and a trip over the map.
constexpr double IntroductionTime = 80;
constexpr double LaunchTime = 40;
constexpr double TravelTime = 8;

/// The seconds from one look at the prices to the next.
constexpr double Glance = 2;
/// The player saves for a hangar, or stays in an old one for its launch, if that takes no longer than this.
constexpr double Patience = 45;
/// The share of the wallet that one launch in an old hangar may take for upgrades, and again for its payload.
constexpr double PocketMoney = 0.03;
/// The share of a visit that the old hangars may take.
constexpr double ErrandShare = 0.6;

/// A hangar is of no use without the coins to set it to work.
Number PriceOfMovingTo(const HangarBalance& hangar) {
    return hangar.UnlockCost() + SimulatedHangar(hangar.HangarId()).StartingCost();
}

} // namespace

void Buyer::Play(int hangarCount, int days) {
    // The tutorial pays for the first work areas.
    wallet = hangars.front().StartingCost();
    now = waitingSince = IntroductionTime;
    for (double start = 0; start < FirstSitting; start += VisitLength) {
        Visit(start);
    }
    for (int visit = 1; visit < days * VisitsPerDay && std::ssize(hangars) < hangarCount; ++visit) {
        const int day = visit / VisitsPerDay;
        Visit(day * DAYS_TO_SECONDS + visit % VisitsPerDay * TimeBetweenVisits);
    }
}

void Buyer::Visit(double start) {
    now = std::max(now, start);
    CollectIdleRewards();
    TryOpenHangar();
    RunErrands(start + VisitLength * ErrandShare);
    while (now < start + VisitLength) {
        TryOpenHangar();
        SimulatedHangar& newest = hangars.back();
        const HangarBalance* onSale = HangarOnSale();
        const bool isSaving = onSale && PriceOfMovingTo(*onSale) <= wallet + newest.Income(globalResearch) * Patience;
        // Saving up is the player's choice, so what counts as a wait is only having nothing useful within reach.
        if (const auto upgrade = newest.NextUpgrade(globalResearch, newest.Id()); upgrade && upgrade->price <= wallet) {
            waitingSince = now;
        }
        if (!isSaving) {
            Shop(newest, globalResearch, wallet);
        }
        Work(newest);
        if (now <= FirstSitting) {
            chronicle.longestWait = std::max(chronicle.longestWait, now - waitingSince);
        }
    }
    chronicle.visits.push_back(
        {start, static_cast<int>(chronicle.launches.size()), wallet, hangars.back().Describe(globalResearch)});
}

void Buyer::CollectIdleRewards() {
    for (SimulatedHangar& hangar : hangars) {
        const double absence = now - std::exchange(lastSeen[hangar.Id()], now);
        Earn(hangar, hangar.IdleRate(globalResearch) * Settings::IdleRewardSettings::IDLE_REWARD_RATIO * absence);
    }
}

void Buyer::RunErrands(double until) {
    for (SimulatedHangar& hangar : std::span(hangars).first(hangars.size() - 1) | std::views::reverse) {
        for (double travel = TravelTime; now < until && IsWorthATrip(hangar); travel = 0) {
            now += travel;
            FinishMission(hangar);
        }
    }
}

bool Buyer::IsWorthATrip(SimulatedHangar hangar) const {
    Number budget = wallet * PocketMoney;
    if (hangar.PayloadPrice() > budget) {
        return false;
    }
    SimulatedResearch global = globalResearch;
    Shop(hangar, global, budget);
    return hangar.RemainingGoal() <= hangar.Income(global) * Patience;
}

void Buyer::FinishMission(SimulatedHangar& hangar) {
    Number budget = wallet * PocketMoney;
    wallet -= budget;
    Shop(hangar, globalResearch, budget);
    wallet += budget;
    while (hangar.RemainingGoal() > Number::Zero) {
        Work(hangar);
    }
    wallet -= hangar.PayloadPrice();
    Launch(hangar);
}

void Buyer::Work(SimulatedHangar& hangar) {
    if (hangar.IsReadyToLaunch()) {
        Launch(hangar);
    } else {
        Earn(hangar, hangar.Income(globalResearch) * Glance);
        SpendTime(hangar, Glance);
    }
}

void Buyer::Launch(SimulatedHangar& hangar) {
    chronicle.launches.push_back({now, hangar.Id(), hangar.Mission(), hangar.Income(globalResearch)});
    hangar.Launch();
    SpendTime(hangar, LaunchTime);
    waitingSince += LaunchTime;
}

void Buyer::Earn(SimulatedHangar& hangar, const Number& coins) {
    wallet += coins;
    chronicle.totalEarned += coins;
    hangar.AddProgress(coins);
}

void Buyer::SpendTime(const SimulatedHangar& hangar, double seconds) {
    now += seconds;
    lastSeen[hangar.Id()] += seconds;
}

void Buyer::Shop(SimulatedHangar& hangar, SimulatedResearch& global, Number& budget) const {
    while (true) {
        const auto purchase = hangar.NextPurchase(global, hangars.back().Id());
        if (!purchase || purchase->price > budget) {
            return;
        }
        budget -= purchase->price;
        ++*purchase->level;
    }
}

const HangarBalance* Buyer::HangarOnSale() const {
    const HangarBalance* next = BalanceDatabase::GenerateDefault().GetNextHangar(hangars.back().Id());
    return next && std::ssize(chronicle.launches) >= next->RocketsToUnlock() ? next : nullptr;
}

void Buyer::TryOpenHangar() {
    const HangarBalance* next = HangarOnSale();
    if (!next || wallet < PriceOfMovingTo(*next)) {
        return;
    }
    wallet -= next->UnlockCost();
    chronicle.openings.push_back({now, next->HangarId(), static_cast<int>(chronicle.launches.size()),
                                  hangars.back().Mission(), hangars.back().Income(globalResearch)});
    hangars.emplace_back(next->HangarId());
    now += TravelTime;
    lastSeen[next->HangarId()] = waitingSince = now;
}
