#pragma once

#include "engine/core/Ref.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"

#include <span>

class ActiveResearch;
class BaseWorkArea;

/// What the automatic player wants. Nothing here changes the game.
namespace HangarStrategy {

/// The work area to spend coins on now: one to unlock, the payload, or the slowest link. Null to save up. Nothing is
/// bought that would leave fewer coins than the reserve.
Engine::Ref<BaseWorkArea> NextPurchase(const Number& reserve = Number::Zero);
/// How many levels of the area to buy at once: all that the budget pays for where they cost it little, else in tens
/// or fifties when rich, so that the other links get their share.
int UpgradeAmount(BaseWorkArea& area, const Number& reserve);
/// The cheapest research that coins can buy now, if it costs less than so many levels of the slowest link.
Engine::Ref<ActiveResearch> NextResearch(double levels);
/// The hangar that the player can buy and set to work, or HangarId::Invalid.
HangarId AffordableHangar();
/// The share of the coins that an errand to an older hangar may spend there, on its payload and its links.
inline constexpr double PocketMoney = 0.03;
/// The older hangar whose rocket is the nearest to a launch, if the next hangar asks for more launches and the newest
/// is far from one. The map shows how far each rocket has come with what it made meanwhile, and pocket money buys
/// its links up; a hangar that pocket money cannot bring within a short wait of its launch is not worth the trip.
std::optional<HangarId> Errand(std::span<const HangarId> passedOver);
/// How long the rocket on screen would take at the present income.
double SecondsToLaunch();
/// The newest hangar's income, the output and level of each station, its goal, and what the next hangar asks: one line
/// to set beside the pacing tool's.
std::string DescribeNewest();

} // namespace HangarStrategy
