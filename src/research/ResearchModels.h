#pragma once

#include "engine/core/Fields.h"
#include "gamedata/ids/ResearchId.h"

#include <deque>

/// The saved level of one research; 0 while it is offered but not bought.
struct ActiveResearchModel {
    void Describe(Engine::Fields& fields) {
        fields("researchId", researchId);
        fields("currentResearchAmount", currentResearchAmount);
    }

    ResearchId researchId{};
    int currentResearchAmount = 0;
};

/// The researches of one owner, in the order in which they were offered. The records keep their addresses as it grows.
using SavedResearches = std::deque<ActiveResearchModel>;

struct GlobalResearchModel {
    void Describe(Engine::Fields& fields) { fields("globalResearches", researches); }

    SavedResearches researches;
};

struct HangarResearchModel {
    void Describe(Engine::Fields& fields) { fields("hangarResearches", researches); }

    SavedResearches researches;
};
