/*
 * Gives the generic JSON database its collection type and the path it uses.
 */
#pragma once

#include "foundation/data/GenericJSONDatabase.h"
#include "research/ResearchList.h"

class ResearchDatabase : public GenericJSONDatabase<ResearchDatabase, ResearchList> {
public:
    static constexpr std::string_view Path = "HangarResearches";
};
