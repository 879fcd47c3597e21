#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"

class ActiveResearch;
class BaseWorkArea;

/// What the automatic player wants. Nothing here changes the game.
namespace HangarStrategy {

/// The work area to spend coins on now: one to unlock, the payload, or the slowest link. Null to save up.
Engine::Ref<BaseWorkArea> NextPurchase();
/// The cheapest research that coins can buy now, if it costs less than so many levels of the slowest link.
Engine::Ref<ActiveResearch> NextResearch(double levels);
/// The hangar that the player can buy and set to work, or HangarId::Invalid.
HangarId AffordableHangar();
/// An older hangar with a cheap launch, if the next hangar asks for more launches and the newest is far from one.
std::optional<HangarId> Errand();
/// How long the rocket on screen would take at the present income.
double SecondsToLaunch();

} // namespace HangarStrategy
