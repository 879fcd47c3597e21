#include "drive/HangarStrategy.h"

#include "gamedata/balance/BalanceDatabase.h"
#include "missions/objectives/Objective.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "research/ActiveResearch.h"
#include "research/ResearchInfo.h"
#include "tutorial/Stage.h"

using namespace Stage;

namespace {

/// Whatever costs less than this much income is worth saving for.
constexpr float PatienceSeconds = 30;
/// A mission longer than this sends the player to an older hangar.
constexpr double LongMissionSeconds = 600;

Number RateOf(const BaseWorkArea& area, int extraLevels = 0) {
    const IWorkAreaBalance& row = *area.GetBalance(area.Level() + extraLevels);
    return row.GetTechPerSecond(row.WorkerCount(), area.HangarResearchInfo(), area.GlobalResearchInfo());
}

/// The tutorial hides what it has not introduced yet.
bool IsOffered(const BaseWorkArea& area) {
    const auto element = HangarScreen().ElementOf(area);
    return element && element->IsActiveSelf() && (area.IsPayload() || element->UpgradeButton()->IsActiveSelf());
}

Engine::Ref<BaseWorkArea> SlowestLink() {
    Engine::Ref<BaseWorkArea> slowest;
    Number slowestRate;
    Number bestReturn;
    for (const auto& floor : Mission().EngineerWorkAreas()) {
        if (floor->IsPayload() || floor->IsLocked()) {
            continue;
        }
        slowestRate += RateOf(*floor);
        if (floor->IsMaxLevel() || !IsOffered(*floor)) {
            continue;
        }
        if (const Number gain = (RateOf(*floor, 1) - RateOf(*floor)) / floor->UpgradeCost();
            !slowest || gain > bestReturn) {
            slowest = floor;
            bestReturn = gain;
        }
    }
    for (BaseWorkArea* link :
         std::array<BaseWorkArea*, 2>{Mission().ElevatorWorkArea(), Mission().DelivererWorkArea()}) {
        if (IsOffered(*link) && !link->IsLocked() && !link->IsMaxLevel() && RateOf(*link) < slowestRate) {
            slowest = link;
            slowestRate = RateOf(*link);
        }
    }
    return slowest;
}

double SecondsToLaunchIn(const GameInfo& hangar) {
    const RocketBuildObjective& build = *hangar.CurrentRocketBuildObjective();
    const Number income = hangar.ProductionPerSecond();
    return income > Number::Zero ? ((build.goal - build.current) / income).ToDouble() : 0;
}

const HangarBalance* NextHangar() {
    return BalanceDatabase::Instance().GetHangarBalance(Session().NextHangarToUnlock());
}

Number PriceOfMovingTo(const HangarBalance& hangar) {
    Number price = hangar.UnlockCost();
    for (const auto& kind : Engine::EnumEntries<Workstation>()) {
        price += BalanceDatabase::Instance().GetWorkAreaBalance(hangar.HangarId(), kind.value, 0, 1)->UnlockCost();
    }
    return price;
}

} // namespace

Engine::Ref<BaseWorkArea> HangarStrategy::NextPurchase() {
    const GameInfo& hangar = Hangar().GameInfo();
    const Number withinReach = Coins().Current() + hangar.ProductionPerSecond() * PatienceSeconds;
    const bool needsPayload = hangar.CurrentRocketBuildObjective()->CompletionRatio() >= 0.5f;

    std::vector<Engine::Ref<BaseWorkArea>> areas{Mission().DelivererWorkArea(), Mission().ElevatorWorkArea()};
    std::ranges::copy(Mission().EngineerWorkAreas(), std::back_inserter(areas));
    for (const auto& area : areas) {
        if (IsOffered(*area) && (area->IsPayload() ? needsPayload : area->IsLocked())) {
            const Number price = area->IsPayload() ? area->UpgradeCost() : area->UnlockCost();
            if (price <= withinReach) {
                return price <= Coins().Current() ? area : nullptr;
            }
        }
    }
    const auto slowest = SlowestLink();
    return slowest && slowest->MaxUpgradeAmount() > 0 ? slowest : nullptr;
}

Engine::Ref<ActiveResearch> HangarStrategy::NextResearch(double levels) {
    const auto slowest = SlowestLink();
    if (!slowest) {
        return nullptr;
    }
    auto offers = Hangar().GameInfo().HangarResearches().ActiveResearches();
    std::ranges::copy(Session().GlobalResearches().ActiveResearches(), std::back_inserter(offers));

    Engine::Ref<ActiveResearch> cheapest;
    Number limit = std::min(Coins().Current(), slowest->UpgradeCost() * levels);
    for (const auto& offer : offers) {
        if (offer->CurrencyType() == CurrencyType::Soft && !offer->IsComplete() &&
            offer->EvaluateUpgradeCost(1) <= limit) {
            cheapest = offer;
            limit = offer->EvaluateUpgradeCost(1);
        }
    }
    return cheapest;
}

HangarId HangarStrategy::AffordableHangar() {
    const HangarBalance* next = NextHangar();
    const bool canBuy = next && Session().TotalRocketsLaunched() >= next->RocketsToUnlock() &&
                        Coins().Current() >= PriceOfMovingTo(*next);
    return canBuy ? next->HangarId() : HangarId::Invalid;
}

std::optional<HangarId> HangarStrategy::Errand() {
    const HangarBalance* next = NextHangar();
    const GameInfo& newest = *Session().GameInfoCache().Get(Session().HighestHangar());
    if (!next || Session().TotalRocketsLaunched() >= next->RocketsToUnlock() ||
        SecondsToLaunchIn(newest) < LongMissionSeconds) {
        return std::nullopt;
    }
    const auto goalOf = [](HangarId id) {
        return Session().GameInfoCache().Get(id)->CurrentRocketBuildObjective()->goal;
    };
    const HangarId easiest = std::ranges::min(Session().AvailableHangars(), {}, goalOf);
    return goalOf(easiest) <= Coins().Current() ? std::optional(easiest) : std::nullopt;
}

double HangarStrategy::SecondsToLaunch() {
    return SecondsToLaunchIn(Hangar().GameInfo());
}
