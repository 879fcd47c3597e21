#pragma once

#include "gamedata/ids/WorkerBoostEffect.h"

#include <string>

/// Turns an active skill and its value into the words and numbers of the leader screens. Only coin generation,
/// multiplied output, mixed speeds and super drops have any; the other effects give empty texts and 0.
namespace WorkerBoostEffectUnitExtensions {

/// The ways to read a value, each as a number and as its text. The inverse ones suit values for which less is better.
float VisualBoostPercentage(float value);
float VisualBoostInversePercentage(float value);
float VisualBoostMultiplier(float value);
float VisualBoostInverseMultiplier(float value);
std::string BoostPercentage(float value);
std::string BoostInversePercentage(float value);
std::string BoostMultiplier(float value);
std::string BoostInverseMultiplier(float value);

std::string ToLocalizedTitle(WorkerBoostEffect effect);
std::string ToLocalizedDescription(WorkerBoostEffect effect, float value);
std::string GetSuffix(WorkerBoostEffect effect);
/// The number that the player reads: a speed value of 0.5 is 2 (times as fast), a coin share of 0.25 is 25 (percent).
float ToVisualValue(WorkerBoostEffect effect, float value);
std::string ToSuffixedValueString(WorkerBoostEffect effect, float value);

} // namespace WorkerBoostEffectUnitExtensions
