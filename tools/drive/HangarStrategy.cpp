/*
 * Decides what the automatic player wants next by treating a hangar as a chain of deliverers,
 * elevator and floors, in which the weakest link sets the income. The hangar on screen is judged
 * through its live work areas. A hangar off screen is judged through a copy of its saved levels,
 * on which upgrades can be tried without buying anything. Both ways pick the weakest link by the
 * same rule, so a change to one belongs in the other too. Nothing is remembered between calls:
 * coins, session and balance rows are read anew, and the caller carries out the choice.
 */
#include "drive/HangarStrategy.h"

#include "foundation/Mathn.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/objectives/Objective.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/screens/upgrade/UpgradeAmountSelectors.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "research/ActiveResearch.h"
#include "research/ResearchInfo.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "tutorial/Stage.h"

using namespace Stage;

namespace {

/// Whatever costs less than this much income is worth saving for.
constexpr float PatienceSeconds = 30;
/// A mission longer than this sends the player to an older hangar.
constexpr double LongMissionSeconds = 600;
/// An errand is worth it if it ends in a launch within this wait.
constexpr double ErrandSeconds = 90;
/// More levels than an errand's estimate follows one at a time.
constexpr int MostLevelsEstimated = 4000;

// Takes the worker count from the same row as the level, so a further level that adds a worker
// shows in the rate. The row is dereferenced unchecked: ask for an extra level only after
// IsMaxLevel has said no, as SlowestLink does.
Number RateOf(const BaseWorkArea& area, int extraLevels = 0) {
    const IWorkAreaBalance& row = *area.GetBalance(area.Level() + extraLevels);
    return row.GetTechPerSecond(row.WorkerCount(), area.HangarResearchInfo(), area.GlobalResearchInfo());
}

/// The tutorial hides what it has not introduced yet.
bool IsOffered(const BaseWorkArea& area) {
    // An area without an element on the screen counts as not offered. The payload is judged by its
    // element alone, the others by their upgrade button as well.
    const auto element = HangarScreen().ElementOf(area);
    return element && element->IsActiveSelf() && (area.IsPayload() || element->UpgradeButton()->IsActiveSelf());
}

// Floors count together as one link, while the elevator and the deliverers each stand alone. With
// floors at 40 and 60, an elevator at 80 and deliverers at 90, the floors make 100, the elevator
// undercuts them, the deliverers do not undercut 80, and the elevator is returned. The result is
// null when no link qualifies.
Engine::Ref<BaseWorkArea> SlowestLink() {
    Engine::Ref<BaseWorkArea> slowest;
    Number slowestRate;
    Number bestReturn;
    for (const auto& floor : Mission().EngineerWorkAreas()) {
        if (floor->IsPayload() || floor->IsLocked()) {
            continue;
        }
        // Added before the test below, because a floor that is at its top level or not yet offered
        // still produces. Without it the floors would look weaker than they are.
        slowestRate += RateOf(*floor);
        if (floor->IsMaxLevel() || !IsOffered(*floor)) {
            continue;
        }
        // Among floors the most extra income per coin wins, not the lowest rate: 6 more for 200
        // coins (0.03) beats 10 more for 500 (0.02).
        if (const Number gain = (RateOf(*floor, 1) - RateOf(*floor)) / floor->UpgradeCost();
            !slowest || gain > bestReturn) {
            slowest = floor;
            bestReturn = gain;
        }
    }
    for (BaseWorkArea* link :
         std::array<BaseWorkArea*, 2>{Mission().ElevatorWorkArea(), Mission().DelivererWorkArea()}) {
        // The comparison is strict, so on a tie the floor chosen above stays.
        if (IsOffered(*link) && !link->IsLocked() && !link->IsMaxLevel() && RateOf(*link) < slowestRate) {
            slowest = link;
            slowestRate = RateOf(*link);
        }
    }
    return slowest;
}

// With a goal of 5000, 2000 built and an income of 10 this gives 300. Without income it gives 0
// instead of dividing, which Errand then counts as a short mission.
double SecondsToLaunchIn(const GameInfo& hangar) {
    const RocketBuildObjective& build = *hangar.CurrentRocketBuildObjective();
    const Number income = hangar.ProductionPerSecond();
    return income > Number::Zero ? ((build.goal - build.current) / income).ToDouble() : 0;
}

/// The stations of a hangar that is not on screen, by their saved levels, and what they make.
class StationLevels {
public:
    // The order matters: the deliverers go to index 0, the elevator to index 1 and the floors
    // after them. The other methods rely on it when they drop or take the first two. A locked
    // station gets level 0 whatever its saved level is.
    explicit StationLevels(const GameInfo& hangar) : info(hangar) {
        stations.push_back({Workstation::Deliverer, 0, hangar.Deliverer().locked ? 0 : hangar.Deliverer().level});
        stations.push_back({Workstation::Elevator, 0, hangar.Elevator().locked ? 0 : hangar.Elevator().level});
        for (const Floor& floor : hangar.Floors()) {
            stations.push_back({Workstation::Platform, floor.floorNumber, floor.locked ? 0 : floor.level});
        }
    }

    // Deliverers at 50, an elevator at 80 and floors at 30 and 40 give min(50, 80, 70) = 50.
    Number Income() const {
        Number floors;
        for (const Station& floor : stations | std::views::drop(2)) {
            floors += RateOf(floor);
        }
        return std::min({RateOf(stations[0]), RateOf(stations[1]), floors});
    }

    /// The level and the output of each link, in the words of the pacing tool's visits.
    std::string Describe() const {
        Number floors;
        std::string levels;
        for (const Station& floor : stations | std::views::drop(2)) {
            floors += RateOf(floor);
            levels += fmt::format("{}{}", levels.empty() ? "" : ",", floor.level);
        }
        return fmt::format("deliverers {} at {}, elevator {} at {}, floors {} at {}", stations[0].level,
                           RateOf(stations[0]).ToNiceString(), stations[1].level, RateOf(stations[1]).ToNiceString(),
                           levels, floors.ToNiceString());
    }

    /// Buys levels for the slowest link, one at a time, for as long as the budget pays for them.
    void Spend(Number budget) {
        // Picks the slowest link afresh after each level, since a purchase can shift the
        // bottleneck. It stops at the first price beyond the budget, even if another station would
        // cost less: a budget of 100 against prices of 40, 45 and 60 buys two levels and leaves
        // 15. The levels rise in this object alone, and the hangar keeps its own.
        for (int bought = 0; bought < MostLevelsEstimated; ++bought) {
            Station* slowest = Slowest();
            if (!slowest || slowest->level == 0 || slowest->level >= RowOf(*slowest).MaxLevel()) {
                return;
            }
            const Number price = RowOf(*slowest).UpgradeCost();
            if (price > budget) {
                return;
            }
            budget -= price;
            ++slowest->level;
        }
    }

private:
    struct Station {
        Workstation kind;
        int floor;
        /// 0 while it is locked.
        int level;
    };

    // A locked station has level 0, so the level is raised to at least 1 to find a row. RateOf
    // still reports zero output for it.
    const IWorkAreaBalance& RowOf(const Station& station, int extraLevels = 0) const {
        return *BalanceDatabase::Instance().GetWorkAreaBalance(info.HangarId(), station.kind, station.floor,
                                                               std::max(1, station.level + extraLevels));
    }

    Number RateOf(const Station& station, int extraLevels = 0) const {
        const IWorkAreaBalance& row = RowOf(station, extraLevels);
        return station.level == 0 ? Number::Zero
                                  : row.GetTechPerSecond(row.WorkerCount(), info.ModifiersManager(),
                                                         Session().GlobalHangarModifiers());
    }

    /// As SlowestLink picks among the work areas on screen.
    Station* Slowest() {
        // Points into the stations vector, which must not grow or shrink while the result is in
        // use. Spend raises the level through this pointer.
        Station* best = nullptr;
        Number floors;
        Number bestReturn;
        for (Station& floor : stations | std::views::drop(2)) {
            floors += RateOf(floor);
            if (floor.level == 0 || floor.level >= RowOf(floor).MaxLevel()) {
                continue;
            }
            if (const Number gain = (RateOf(floor, 1) - RateOf(floor)) / RowOf(floor).UpgradeCost();
                !best || gain > bestReturn) {
                best = &floor;
                bestReturn = gain;
            }
        }
        Number slowestRate = floors;
        for (Station& link : std::span(stations).first(2)) {
            if (link.level > 0 && link.level < RowOf(link).MaxLevel() && RateOf(link) < slowestRate) {
                best = &link;
                slowestRate = RateOf(link);
            }
        }
        return best;
    }

    // Held by reference, so the hangar must outlive this object.
    const GameInfo& info;
    std::vector<Station> stations;
};

const HangarBalance* NextHangar() {
    return BalanceDatabase::Instance().GetHangarBalance(Session().NextHangarToUnlock());
}

// Adds to the hangar's own price that of unlocking one station of each kind, on floor 0 at level
// 1, because a hangar without them could not be set to work.
Number PriceOfMovingTo(const HangarBalance& hangar) {
    Number price = hangar.UnlockCost();
    for (const auto& kind : Engine::EnumEntries<Workstation>()) {
        price += BalanceDatabase::Instance().GetWorkAreaBalance(hangar.HangarId(), kind.value, 0, 1)->UnlockCost();
    }
    return price;
}

} // namespace

Engine::Ref<BaseWorkArea> HangarStrategy::NextPurchase(const Number& reserve) {
    const GameInfo& hangar = Hangar().GameInfo();
    const Number spendable = Mathn::Max(Coins().Current() - reserve, Number::Zero);
    // With 100 to spend and an income of 5, the reach is 100 + 5 * 30 = 250. An unlock at 200 is
    // then waited for, and one at 300 is passed over so that upgrades go on meanwhile.
    const Number withinReach = spendable + hangar.ProductionPerSecond() * PatienceSeconds;
    // The payload is left until the rocket is half built, so that coins go into income first.
    const bool needsPayload = hangar.CurrentRocketBuildObjective()->CompletionRatio() >= 0.5f;

    std::vector<Engine::Ref<BaseWorkArea>> areas{Mission().DelivererWorkArea(), Mission().ElevatorWorkArea()};
    std::ranges::copy(Mission().EngineerWorkAreas(), std::back_inserter(areas));
    for (const auto& area : areas) {
        if (IsOffered(*area) && (area->IsPayload() ? needsPayload : area->IsLocked())) {
            const Number price = area->IsPayload() ? area->UpgradeCost() : area->UnlockCost();
            if (price <= withinReach) {
                // The first area within reach settles the matter, in the order deliverers,
                // elevator, floors. Null here means saving up for it, and it keeps the upgrades
                // below from eating the savings.
                return price <= spendable ? area : nullptr;
            }
        }
    }
    const auto slowest = SlowestLink();
    return slowest && slowest->MaxUpgradeAmount() > 0 && slowest->UpgradeCost() <= spendable ? slowest : nullptr;
}

// Everything affordable is bought at once only when a reserve is set and would survive it. The
// final 1 is not checked against the reserve here; NextPurchase makes that check for the link it
// picks.
int HangarStrategy::UpgradeAmount(BaseWorkArea& area, const Number& reserve) {
    const int affordable = area.MaxUpgradeAmount();
    const bool isCheap = reserve > Number::Zero && area.GetUpgradeCost(affordable) <= Coins().Current() - reserve;
    if (isCheap) {
        return IUpgradeAmountSelector::MAX_AMOUNT;
    }
    // A batch needs twice its size to be affordable: 120 affordable levels allow 50, 99 allow 10,
    // and 19 allow one.
    for (const int amount : {50, 10}) {
        if (affordable >= 2 * amount && area.GetUpgradeCost(amount) <= Coins().Current() - reserve) {
            return amount;
        }
    }
    return 1;
}

Engine::Ref<ActiveResearch> HangarStrategy::NextResearch(double levels) {
    const auto slowest = SlowestLink();
    if (!slowest) {
        return nullptr;
    }
    auto offers = Hangar().GameInfo().HangarResearches().ActiveResearches();
    std::ranges::copy(Session().GlobalResearches().ActiveResearches(), std::back_inserter(offers));

    Engine::Ref<ActiveResearch> cheapest;
    // The limit drops to the price of each offer taken, so the cheapest remains. With 1000 coins,
    // an upgrade at 50 and levels of 4 it starts at 200; offers at 150, 120 and 130 take it to
    // 150, then 120, and the last is refused.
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
    // The launches and the coins must both suffice, and the price covers the first stations too,
    // so that the move does not end in a hangar that cannot produce.
    const bool canBuy = next && Session().TotalRocketsLaunched() >= next->RocketsToUnlock() &&
                        Coins().Current() >= PriceOfMovingTo(*next);
    return canBuy ? next->HangarId() : HangarId::Invalid;
}

std::optional<HangarId> HangarStrategy::Errand(std::span<const HangarId> passedOver) {
    const HangarBalance* next = NextHangar();
    const GameInfo& newest = *Session().GameInfoCache().Get(Session().HighestHangar());
    if (!next || Session().TotalRocketsLaunched() >= next->RocketsToUnlock() ||
        SecondsToLaunchIn(newest) < LongMissionSeconds) {
        return std::nullopt;
    }
    // One million coins give 30,000 of pocket money. The payload is paid from it first, and what
    // is left goes to trial upgrades.
    const Number pocketMoney = Coins().Current() * PocketMoney;
    std::optional<HangarId> nearest;
    double nearestSeconds = ErrandSeconds;
    for (const HangarId id : Session().AvailableHangars()) {
        GameInfo& hangar = *Session().GameInfoCache().Get(id);
        if (id == newest.HangarId() || std::ranges::count(passedOver, id) > 0 || !hangar.HasVisitedHangar()) {
            continue;
        }
        const GameBalance& mission = *BalanceDatabase::Instance().GetGameBalance(id, std::max(0, hangar.RealLevel()));
        const Number payload = mission.GetUnlockCost(hangar.ModifiersManager(), Session().GlobalHangarModifiers());
        if (payload > pocketMoney) {
            continue;
        }
        StationLevels stations(hangar);
        stations.Spend(pocketMoney - payload);
        const RocketBuildObjective& build = *hangar.CurrentRocketBuildObjective();
        const Number pile = HangarIdleRewardManager(Engine::DateTime::UtcNow(), hangar).GetMoneyReward();
        // What the hangar has piled up while idle counts towards the goal, and a pile larger than
        // the need leaves 0, not a negative wait. A goal of 10,000 with 4,000 built and 3,000
        // piled up leaves 3,000, which an income of 50 covers in 60 seconds.
        const Number remaining = Mathn::Max(build.goal - build.current - pile, Number::Zero);
        const Number income = stations.Income();
        if (income > Number::Zero && (remaining / income).ToDouble() < nearestSeconds) {
            nearest = id;
            // Starts at ErrandSeconds and shrinks with each better hangar, so the same test
            // enforces the longest wait and finds the nearest launch.
            nearestSeconds = (remaining / income).ToDouble();
        }
    }
    return nearest;
}

std::string HangarStrategy::DescribeNewest() {
    const GameInfo& newest = *Session().GameInfoCache().Get(Session().HighestHangar());
    if (!newest.HasVisitedHangar()) {
        return fmt::format("{} is not entered yet", newest.HangarId());
    }
    const RocketBuildObjective& build = *newest.CurrentRocketBuildObjective();
    const HangarBalance* next = NextHangar();
    // RealLevel counts from 0, so a level of 4 is printed as mission 5.
    return fmt::format("{} mission {} earns {}: {}; goal {}, {} to go; {}", newest.HangarId(), newest.RealLevel() + 1,
                       newest.ProductionPerSecond().ToNiceString(), StationLevels(newest).Describe(),
                       build.goal.ToNiceString(), (build.goal - build.current).ToNiceString(),
                       next ? fmt::format("{} costs {} after {} launches", next->HangarId(),
                                          PriceOfMovingTo(*next).ToNiceString(), next->RocketsToUnlock())
                            : "the last hangar");
}

double HangarStrategy::SecondsToLaunch() {
    return SecondsToLaunchIn(Hangar().GameInfo());
}
