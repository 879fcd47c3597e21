#include "foundation/text/NumberFormatter.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace {

std::string Fixed(float value, int decimalPlaces) {
    return Engine::ToText(value, "N" + std::to_string(decimalPlaces));
}

std::string Percent(float percent, bool includeSymbol, int decimalPlaces) {
    return Fixed(percent, decimalPlaces) + (includeSymbol ? "%" : "");
}

} // namespace

std::string NumberFormatter::ToSpacedThousandString(std::int64_t value) {
    std::string text = Engine::ToText(value, "N0");
    std::ranges::replace(text, ',', ' ');
    return text;
}

std::string NumberFormatter::ToPercentString(float value, bool includeSymbol, int decimalPlaces) {
    return Percent(value * 100, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToInversePercentString(float value, bool includeSymbol, int decimalPlaces) {
    return Percent(100 - value * 100, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToPositivePercentString(float value, bool includeSymbol, int decimalPlaces) {
    return "+" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToNegativePercentString(float value, bool includeSymbol, int decimalPlaces) {
    return "-" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToMultiplierString(float value, int decimalPlaces) {
    return Fixed(value, decimalPlaces) + "x";
}

std::string NumberFormatter::ToSign(int value) {
    return value > 0 ? "+" : value < 0 ? "-" : "";
}
