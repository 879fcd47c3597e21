#pragma once

#include "engine/core/Enum.h"

/// How much a daily mission asks and pays.
enum class DailyMissionDifficulty { Easy = 1, Medium, Hard, VeryHard };

inline Engine::EnumTable<DailyMissionDifficulty> NamesOf(DailyMissionDifficulty) {
    using enum DailyMissionDifficulty;
    return {{Easy, "Easy"}, {Medium, "Medium"}, {Hard, "Hard"}, {VeryHard, "VeryHard"}};
}
