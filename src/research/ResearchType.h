#pragma once

#include "engine/core/Enum.h"

/// Whether a research is bought for each hangar, or once for all.
enum class ResearchType { Local, Global };

inline Engine::EnumTable<ResearchType> NamesOf(ResearchType) {
    return {{ResearchType::Local, "Local"}, {ResearchType::Global, "Global"}};
}
