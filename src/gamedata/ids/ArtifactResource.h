#pragma once

#include "engine/core/Enum.h"

/// What the launches of a hangar bring back.
enum class ArtifactResource { Water, Rocks, Metal, Tools, Stardust, AlienPart };

inline Engine::EnumTable<ArtifactResource> NamesOf(ArtifactResource) {
    using enum ArtifactResource;
    return {{Water, "Water"}, {Rocks, "Rocks"},       {Metal, "Metal"},
            {Tools, "Tools"}, {Stardust, "Stardust"}, {AlienPart, "AlienPart"}};
}
