#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"

class BaseWorkArea;

/// What the automatic player wants. Nothing here changes the game.
namespace HangarStrategy {

/// The work area to spend coins on now: one to unlock, the payload, or the slowest link. Null to save up.
Engine::Ref<BaseWorkArea> NextPurchase();
/// The hangar that the player can buy, or HangarId::Invalid.
HangarId AffordableHangar();
/// The newest hangar, unless an older one is much nearer to a launch.
HangarId BestHangar();
/// How long the rocket on screen would take at the present income.
double SecondsToLaunch();

} // namespace HangarStrategy
