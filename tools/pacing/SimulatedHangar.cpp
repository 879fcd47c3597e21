/*
 * Models one hangar as a chain of deliverers, elevator and floors: what it earns, what to buy next
 * and how far its mission is. Rates and prices are read afresh from the balance tables and scaled
 * by research, so a raised level counts from the next call. NextPurchase hands out a price and a
 * pointer to a level; the Buyer pays, raises the level and asks again. Earned coins also count as
 * progress, which Launch resets for the next mission.
 */
#include "pacing/SimulatedHangar.h"

#include "foundation/Collections.h"
#include "foundation/Mathn.h"

namespace {

/// The top storey of the tallest tower is the payload's.
constexpr int MostEngineerFloors = BalanceDatabase::MaximumFloors - 1;

struct StationResearch {
    ResearchId output;
    ResearchId discount;
};

StationResearch ResearchOf(Workstation workstation) {
    switch (workstation) {
    case Workstation::Elevator: return {ResearchId::WeightCapacity, ResearchId::WorkSync};
    case Workstation::Deliverer: return {ResearchId::SprintSessions, ResearchId::Logistics};
    default: return {ResearchId::BetterTools, ResearchId::Teamwork};
    }
}

} // namespace

// The initialiser of research reads id, so id has to be declared before research in the class.
SimulatedHangar::SimulatedHangar(HangarId newId)
    : id(newId),
      research(ResearchType::Local, BalanceDatabase::GenerateDefault().GetGameBalance(id, 0)->ResearchCostFactor()) {}

Number SimulatedHangar::StartingCost() const {
    return RowOf(deliverers).UnlockCost() + RowOf(elevator).UnlockCost() + RowOf(floors.front()).UnlockCost();
}

// With rates of 10, 30 and 100 and a factor of 2 at each station, 20 are delivered, 40 lifted and
// 80 earned.
Number SimulatedHangar::Income(const SimulatedResearch& global) const {
    // Workers multiply what they hand on, so research compounds along the chain.
    const Throughput limit = MeasureThroughput();
    const Number delivered = limit.deliverers * OutputFactor(Workstation::Deliverer, global);
    const Number lifted = Mathn::Min(delivered, limit.elevator) * OutputFactor(Workstation::Elevator, global);
    return Mathn::Min(lifted, limit.floors) * OutputFactor(Workstation::Platform, global);
}

// The smallest station output, without compounding: the rates 10, 30 and 100 with factors of 2
// give 20 here, against 80 from Income.
Number SimulatedHangar::IdleRate(const SimulatedResearch& global) const {
    const Throughput limit = MeasureThroughput();
    return std::min({limit.deliverers * OutputFactor(Workstation::Deliverer, global),
                     limit.elevator * OutputFactor(Workstation::Elevator, global),
                     limit.floors * OutputFactor(Workstation::Platform, global)});
}

// Unlocking comes first, then the payload, then upgrades. The price is not held against a budget,
// so Shop, which stops at the first thing it cannot pay for, saves up for it. The pointer leads
// into this hangar or into global; on copies, as in IsWorthATrip, a purchase leaves the real ones
// untouched.
std::optional<Purchase> SimulatedHangar::NextPurchase(SimulatedResearch& global, HangarId highestHangar) {
    const auto lockedFloor = std::ranges::find(floors, 0, &Area::level);
    // With no locked floor the last one fills the place, and the loop passes it by.
    for (Area* area : {&deliverers, &elevator, lockedFloor == floors.end() ? &floors.back() : &*lockedFloor}) {
        if (area->level == 0) {
            return Purchase{RowOf(*area).UnlockCost(), &area->level};
        }
    }
    if (!HasPayload() && progress >= Goal() * Settings::TutorialSettings::BUY_PAYLOAD_OBJECTIVE_TRIGGER_RATIO) {
        return Purchase{PayloadPrice(), &payloadsBought};
    }
    return NextUpgrade(global, highestHangar);
}

std::optional<Purchase> SimulatedHangar::NextUpgrade(SimulatedResearch& global, HangarId highestHangar) {
    Area& bottleneck = FindBottleneck(global);
    // Once the bottleneck is at its top level nothing is offered, not even research.
    if (bottleneck.level >= RowOf(bottleneck).MaxLevel()) {
        return std::nullopt;
    }
    return Improve(bottleneck, global, highestHangar);
}

Number SimulatedHangar::RemainingGoal() const {
    return Mathn::Max(Goal() - progress, Number::Zero);
}

Number SimulatedHangar::PayloadPrice() const {
    const Number price = MissionRow().GetUnlockCost({}, {}) * (1 - research.Bonus(ResearchId::CheaperMaterials));
    return HasPayload() ? Number::Zero : price;
}

void SimulatedHangar::Launch() {
    // Set, not counted up: Shop raises payloadsBought, while FinishMission can pay without raising
    // it. From mission 3 with 3 or 4 bought, both end at 4.
    payloadsBought = ++mission;
    progress = Number::Zero;
    if (std::ssize(floors) < MostEngineerFloors) {
        floors.push_back({Workstation::Platform, static_cast<int>(floors.size())});
    }
}

std::string SimulatedHangar::Describe(const SimulatedResearch& global) const {
    const Throughput limit = MeasureThroughput();
    std::string levels;
    for (const Area& floor : floors) {
        levels += fmt::format("{}{}", levels.empty() ? "" : ",", floor.level);
    }
    return fmt::format(
        "{} mission {} earns {}: deliverers {} at {}, elevator {} at {}, floors {} at {}; goal {}, {} to go", id,
        mission + 1, Income(global).ToNiceString(), deliverers.level,
        (limit.deliverers * OutputFactor(Workstation::Deliverer, global)).ToNiceString(), elevator.level,
        (limit.elevator * OutputFactor(Workstation::Elevator, global)).ToNiceString(), levels,
        (limit.floors * OutputFactor(Workstation::Platform, global)).ToNiceString(), Goal().ToNiceString(),
        RemainingGoal().ToNiceString());
}

BalanceDatabase& SimulatedHangar::Tables() const {
    // Only the first hangar is open while the tutorial's tables are in use.
    return id == HangarId::FirstHangar && mission < TutorialMissions ? BalanceDatabase::GenerateTutorial()
                                                                     : BalanceDatabase::GenerateDefault();
}

const IWorkAreaBalance& SimulatedHangar::RowOf(const Area& area) const {
    // A locked area reads the row of level 1, so its unlock cost can be asked for beforehand.
    // RateOf has to treat level 0 apart for the same reason.
    return *Tables().GetWorkAreaBalance(id, area.workstation, area.floor, std::max(area.level, 1));
}

const GameBalance& SimulatedHangar::MissionRow() const {
    return *Tables().GetGameBalance(id, mission);
}

Number SimulatedHangar::RateOf(const Area& area) const {
    const IWorkAreaBalance& row = RowOf(area);
    return area.level == 0 ? Number::Zero : row.GetTechPerSecond(row.WorkerCount(), {}, {});
}

SimulatedHangar::Throughput SimulatedHangar::MeasureThroughput() const {
    return {RateOf(deliverers), RateOf(elevator),
            Mathn::Sum(floors, [this](const Area& area) { return RateOf(area); })};
}

float SimulatedHangar::OutputFactor(Workstation workstation, const SimulatedResearch& global) const {
    // Bonuses of 0.5 and 0.2 multiply to 1.5 * 1.2 = 1.8.
    return (1 + research.Bonus(ResearchOf(workstation).output)) * (1 + global.Bonus(ResearchId::CrunchHours));
}

Number SimulatedHangar::Goal() const {
    return MissionRow().GetScienceGoal({}, {}) * (1 - research.Bonus(ResearchId::Sponsoring));
}

SimulatedHangar::Area& SimulatedHangar::FindBottleneck(const SimulatedResearch& global) {
    // By each station's own output, which is what the upgrade screens show and what an absence pays by.
    const Throughput limit = MeasureThroughput();
    const Number delivered = limit.deliverers * OutputFactor(Workstation::Deliverer, global);
    const Number lifted = limit.elevator * OutputFactor(Workstation::Elevator, global);
    const Number built = limit.floors * OutputFactor(Workstation::Platform, global);
    if (built < Mathn::Min(delivered, lifted)) {
        return FindBestFloor();
    }
    // On a tie the elevator is picked.
    return delivered < lifted ? deliverers : elevator;
}

// Scores present output per coin of the next level: 30 a second at a cost of 10 beats 100 at 50,
// by 3 to 2. A floor at its top level scores zero, so it gives way to one that can still grow.
SimulatedHangar::Area& SimulatedHangar::FindBestFloor() {
    return EnumerableExtensions::MaxBy(floors, [this](const Area& floor) {
        const IWorkAreaBalance& row = RowOf(floor);
        return floor.level < row.MaxLevel() ? RateOf(floor) / row.UpgradeCost() : Number::Zero;
    });
}

// The first offer within its limit wins, even if a later one is cheaper, so the order of the list
// is a ranking. At a level price of 100, CrunchHours may cost up to 500, the station's output
// research 200 and its discount 50. If none fits, the level itself is offered.
Purchase SimulatedHangar::Improve(Area& area, SimulatedResearch& global, HangarId highestHangar) {
    const auto [output, discount] = ResearchOf(area.workstation);
    const Number levelPrice = RowOf(area).UpgradeCost() * (1 - research.Bonus(discount));

    // How many levels' price a level of each research is worth.
    const std::initializer_list<std::tuple<SimulatedResearch&, ResearchId, double>> alternatives{
        {global, ResearchId::CrunchHours, 5},
        {research, output, 2},
        {research, discount, 0.5},
        {research, ResearchId::Sponsoring, 1},
        {research, ResearchId::CheaperMaterials, 0.5},
    };
    for (const auto& [owner, researchId, worth] : alternatives) {
        if (const auto offer = owner.Offer(researchId, highestHangar); offer && offer->price <= levelPrice * worth) {
            return *offer;
        }
    }
    return {levelPrice, &area.level};
}
