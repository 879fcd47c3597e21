#pragma once

/// The arithmetic of value tags, all in 32-bit floats.
namespace IAPUtils {

/// How many times more hard currency an offer gives for the money than the base package: rounded up, at most 999.
int GetValueTagMultiplier(float currencyAmount, float price);
/// What so many leader cards cost in hard currency when they are bought in the cheapest box.
float GetSuperWorkerValue(int workerAmount);

} // namespace IAPUtils
