#pragma once

#include "gamedata/ids/ResearchId.h"

#include <string>

class ActiveResearch;

namespace ResearchFormatter {

/// What one level does.
std::string Format(const ActiveResearch& research);
/// A bonus in the unit of its research: "12s", "2x" or "7.5%".
std::string FormatBonus(ResearchId id, float bonus);

} // namespace ResearchFormatter
