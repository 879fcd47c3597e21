#pragma once

#include "foundation/HangarId.h"
#include "gamedata/ids/ResearchId.h"
#include "pacing/Purchase.h"
#include "research/ResearchType.h"

#include <map>
#include <optional>

struct ResearchModel;

/// The levels of the research that coins buy, in one hangar or for all of them.
class SimulatedResearch {
public:
    SimulatedResearch(ResearchType type, double newCostFactor);

    /// What a research adds to production, or takes off a price; 0 for one that this owner cannot have.
    float Bonus(ResearchId id) const;
    /// The next level, if a player who has come so far is offered one.
    std::optional<Purchase> Offer(ResearchId id, HangarId highestHangar);

private:
    struct Entry {
        const ResearchModel* definition = nullptr;
        HangarId unlockAt;
        int level = 0;
    };

    std::map<ResearchId, Entry> entries;
    double costFactor;
};
