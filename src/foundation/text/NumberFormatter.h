#pragma once

#include <cstdint>
#include <string>

/// Whole numbers, percentages and multipliers as the player reads them, the same in every language.
namespace NumberFormatter {

/// "1 234 567".
std::string ToSpacedThousandString(std::int64_t value);

/// 0.25 reads "25.0%".
std::string ToPercentString(float value, bool includeSymbol = true, int decimalPlaces = 1);
/// 0.25 reads "75.0%".
std::string ToInversePercentString(float value, bool includeSymbol = true, int decimalPlaces = 1);
/// 0.25 reads "+25.0%".
std::string ToPositivePercentString(float value, bool includeSymbol = true, int decimalPlaces = 1);
/// 0.25 reads "-25.0%".
std::string ToNegativePercentString(float value, bool includeSymbol = true, int decimalPlaces = 1);
/// 2 reads "2.0x".
std::string ToMultiplierString(float value, int decimalPlaces = 1);

/// "+", "-", or nothing for zero.
std::string ToSign(int value);

} // namespace NumberFormatter
