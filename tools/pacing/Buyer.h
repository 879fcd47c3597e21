#pragma once

#include "pacing/SimulatedHangar.h"

/// When things happened in a simulated game. Times are seconds since the first start.
struct Chronicle {
    struct Launch {
        double time;
        HangarId hangar;
        int mission;
        Number income;
    };

    struct Opening {
        double time;
        HangarId hangar;
        int launches;
        /// Of the hangar before, when the player left it.
        int previousMissions;
        Number previousIncome;
    };

    struct Visit {
        double time;
        int launches;
        Number wallet;
        /// The newest hangar as the visit leaves it.
        std::string newest;
    };

    std::vector<Launch> launches;
    std::vector<Opening> openings;
    std::vector<Visit> visits;
    /// The longest stretch of the first sitting in which the player could buy nothing useful.
    double longestWait = 0;
    Number totalEarned;
};

/// A sensible player who watches no video, buys nothing in the store and uses no battery, leader or prize.
///
/// The first sitting lasts an hour. From then on there are four ten-minute visits a day: collect what the hangars made,
/// open the next one if it can be had, launch in the older ones whatever pocket money will finish, and spend the rest
/// of the visit in the newest.
class Buyer {
public:
    /// Plays until so many hangars are open or so many days have passed.
    void Play(int hangarCount, int days);

    const Chronicle& GetChronicle() const { return chronicle; }
    const std::vector<SimulatedHangar>& Hangars() const { return hangars; }

private:
    void Visit(double start);
    void CollectIdleRewards();
    void RunErrands(double until);
    bool IsWorthATrip(SimulatedHangar hangar) const;
    void FinishMission(SimulatedHangar& hangar);
    void Work(SimulatedHangar& hangar);
    void Launch(SimulatedHangar& hangar);
    void Earn(SimulatedHangar& hangar, const Number& coins);
    void SpendTime(const SimulatedHangar& hangar, double seconds);

    /// Buys for as long as the budget pays for the next thing.
    void Shop(SimulatedHangar& hangar, SimulatedResearch& global, Number& budget) const;
    /// The hangar that launches have put on sale, if any.
    const HangarBalance* HangarOnSale() const;
    void TryOpenHangar();

    std::vector<SimulatedHangar> hangars{SimulatedHangar(HangarId::FirstHangar)};
    SimulatedResearch globalResearch{ResearchType::Global, 1};
    Number wallet;
    double now = 0;
    double waitingSince = 0;
    /// When each hangar was last on screen or paid its idle reward.
    std::map<HangarId, double> lastSeen;
    Chronicle chronicle;
};
