#pragma once

#include "gamedata/balance/BalanceDatabase.h"
#include "pacing/SimulatedResearch.h"

/// A hangar reduced to its rates, on the game's own balance rows. A copy can be used to try spending out.
class SimulatedHangar {
public:
    explicit SimulatedHangar(HangarId newId);

    HangarId Id() const { return id; }
    int Mission() const { return mission; }

    /// The price of unlocking the deliverers, the elevator and the first floor.
    Number StartingCost() const;

    /// Coins a second while the player watches, and the rate of which an absence pays a share.
    Number Income(const SimulatedResearch& global) const;
    Number IdleRate(const SimulatedResearch& global) const;

    /// What a sensible player buys next: a locked area, the payload once the rocket is half built, or an upgrade.
    std::optional<Purchase> NextPurchase(SimulatedResearch& global, HangarId highestHangar);
    /// A level or a research for whatever holds production back. Nothing when that is at its highest level.
    std::optional<Purchase> NextUpgrade(SimulatedResearch& global, HangarId highestHangar);

    void AddProgress(const Number& coins) { progress += coins; }
    Number RemainingGoal() const;
    /// Zero once it is bought.
    Number PayloadPrice() const;
    bool IsReadyToLaunch() const { return HasPayload() && RemainingGoal() == Number::Zero; }
    void Launch();

    /// Its income, the output and level of each station and its goal, in the words of the drive tool's campaign.
    std::string Describe(const SimulatedResearch& global) const;

private:
    struct Area {
        Workstation workstation;
        int floor = 0;
        /// 0 while it is locked; unlocking gives level 1.
        int level = 0;
    };

    /// What each station could pass on in a second, before any research.
    struct Throughput {
        Number deliverers;
        Number elevator;
        Number floors;
    };

    /// The game plays its first two launches on the tutorial's tables.
    static constexpr int TutorialMissions = 2;

    BalanceDatabase& Tables() const;
    const IWorkAreaBalance& RowOf(const Area& area) const;
    const GameBalance& MissionRow() const;
    Number RateOf(const Area& area) const;
    Throughput MeasureThroughput() const;
    float OutputFactor(Workstation workstation, const SimulatedResearch& global) const;
    Number Goal() const;
    bool HasPayload() const { return payloadsBought > mission; }

    Area& FindBottleneck(const SimulatedResearch& global);
    Area& FindBestFloor();
    Purchase Improve(Area& area, SimulatedResearch& global, HangarId highestHangar);

    HangarId id;
    Area deliverers{Workstation::Deliverer};
    Area elevator{Workstation::Elevator};
    std::vector<Area> floors{{Workstation::Platform}};
    SimulatedResearch research;
    int mission = 0;
    int payloadsBought = 0;
    Number progress;
};
