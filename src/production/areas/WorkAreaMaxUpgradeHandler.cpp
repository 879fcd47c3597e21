/*
 * Keeps a list of running totals for the next levels and a mark, affordable, that says how many of
 * them the wallet covers. A wallet change moves the mark up or down, and a gained level cuts the
 * paid entries off the front of the list. Research that changes this area's prices, a level change
 * that the list can't explain, or an exception makes it start again from nothing. MaxUpgradeCost
 * reads the entry just below the mark, so it depends on the last calculation.
 */
#include "production/areas/WorkAreaMaxUpgradeHandler.h"

#include "production/areas/BaseWorkArea.h"
#include "production/wallets/Wallets.h"
#include "research/ResearchCenter.h"

namespace {

bool ChangesPricesOf(ResearchId research, Workstation workstation) {
    switch (research) {
    case ResearchId::Teamwork: return workstation == Workstation::Platform;
    case ResearchId::Logistics: return workstation == Workstation::Deliverer;
    case ResearchId::WorkSync: return workstation == Workstation::Elevator;
    // The three cases above each concern one kind of workstation, while this one concerns them
    // all. Any other research leaves the totals alone.
    default: return research == ResearchId::ProjectOptimization;
    }
}

} // namespace

WorkAreaMaxUpgradeHandler::WorkAreaMaxUpgradeHandler(SoftCurrencyManager& coins, BaseWorkArea& area,
                                                     ResearchCenter& researchCenter)
    : wallet(coins), workArea(area), maxLevel(area.WorkAreaBalance().MaxLevel()), previousLevel(area.Level()) {
    wallet.OnChange.Add(this, &WorkAreaMaxUpgradeHandler::CalculateMaxLevel);
    researchCenter.OnResearchUpgraded.Add(this, &WorkAreaMaxUpgradeHandler::OnResearchUpgraded);
    CalculateMaxLevel();
}

int WorkAreaMaxUpgradeHandler::MaxUpgradeAmount() {
    // The level can change without a wallet event, so the amount is brought up to date before it
    // is given out.
    CalculateMaxLevel();
    return static_cast<int>(affordable);
}

Number WorkAreaMaxUpgradeHandler::MaxUpgradeCost() const {
    // With three levels affordable this is entry 2, the price of all three together. A wrong index
    // throws, which CalculateMaxLevel answers with a rebuild.
    return affordable == 0 ? Number::Zero : totals.at(affordable - 1);
}

void WorkAreaMaxUpgradeHandler::CalculateMaxLevel() {
    try {
        const Number money = wallet.Current();
        // The level goes first because the totals count from it. They have to be shifted before
        // the mark can move along them.
        if (previousLevel != workArea.Level()) {
            OnWorkAreaLevelChange();
            previousLevel = workArea.Level();
        } else if (money != previousMoney) {
            if (money >= MaxUpgradeCost()) {
                IncreaseCache(money);
            } else {
                DecreaseCache(money);
            }
            previousMoney = money;
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to calculate max level. Recalculating everything\n{}", error.what());
        RecalculateEverything();
    }
}

void WorkAreaMaxUpgradeHandler::IncreaseCache(const Number& money) {
    // Starts at the first level not yet covered: at level 5 with two affordable, the next price to
    // add is that of level 7.
    for (int level = workArea.Level() + static_cast<int>(affordable); level < maxLevel; ++level) {
        const bool isKnown = affordable < totals.size();
        // With totals of 10 and 25 and one level affordable, entry 1 is known and gives 25. With
        // two affordable, the price of the next level is added to 25.
        const Number total = isKnown ? totals[affordable] : MaxUpgradeCost() + workArea.GetLevelUpgradeCost(level);
        // A new total that is too high is not stored, so the list holds just those that were
        // affordable at some time.
        if (money < total) {
            return;
        }
        if (!isKnown) {
            totals.push_back(total);
        }
        ++affordable;
    }
}

void WorkAreaMaxUpgradeHandler::DecreaseCache(const Number& money) {
    // Only the mark goes back. The totals stay, so no price has to be asked for again when the
    // coins return.
    while (affordable > 0 && MaxUpgradeCost() > money) {
        --affordable;
    }
}

void WorkAreaMaxUpgradeHandler::OnWorkAreaLevelChange() {
    const int gained = workArea.Level() - previousLevel;
    // A lower level, or a gain larger than the list, has no entry that tells what was paid.
    if (gained < 1 || gained > std::ssize(totals)) {
        RecalculateEverything();
        return;
    }
    const auto bought = static_cast<std::size_t>(gained);
    const Number paid = totals[bought - 1];
    totals.erase(totals.begin(), totals.begin() + gained);
    // With totals of 10, 25 and 45 and two levels gained, 25 was paid, and the remaining entry
    // becomes 45 - 25 = 20.
    for (Number& total : totals) {
        total -= paid;
    }
    affordable -= std::min(affordable, bought);
}

void WorkAreaMaxUpgradeHandler::RecalculateEverything() {
    totals.clear();
    affordable = 0;
    IncreaseCache(wallet.Current());
}

void WorkAreaMaxUpgradeHandler::OnResearchUpgraded(HangarId hangarId, ResearchId researchId,
                                                   ResearchType researchType) {
    // Global research counts in all hangars, other research just in the one it belongs to.
    const bool applies = researchType == ResearchType::Global || hangarId == BaseWorkArea::CurrentHangar();
    if (applies && ChangesPricesOf(researchId, workArea.Workstation())) {
        RecalculateEverything();
    }
}
