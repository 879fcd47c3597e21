#pragma once

#include "engine/core/Ref.h"
#include "production/wallets/SourcePosition.h"

class MissionBuilder;
class MissionManager;

/// What work areas, workers and their screens keep asking about the hangar on screen.
namespace ActiveHangar {

/// Null without a hangar.
Engine::Ref<MissionManager> Mission();
MissionBuilder& Builder();

/// Whether the workers carry fuel instead of parts.
bool IsFuelPhase();
/// The factor that the running batteries put on all income.
float IncomeMultiplier();

/// Where the hangar camera shows a point of the world.
SourcePosition ScreenPointOf(Engine::Vec3 worldPoint);

} // namespace ActiveHangar
