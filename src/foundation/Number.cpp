#include "foundation/Number.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "foundation/Mathn.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <ostream>

double Number::ToDouble() const {
    return std::isfinite(decimalValue) ? decimalValue * std::pow(double{PowerScale}, static_cast<double>(powerValue))
                                       : decimalValue;
}

float Number::ToSingle() const {
    return static_cast<float>(ToDouble());
}

Number::operator int() const {
    return Engine::ToInt(ToDouble());
}

std::string Number::ToNiceString(bool truncateApproximatelyZero) const {
    if (!std::isfinite(decimalValue)) {
        return Engine::ToText(decimalValue);
    }
    const Number shown = Mathn::Truncate(*this);
    if (powerValue < 0 || decimalValue == 0) {
        return truncateApproximatelyZero ? "0.00" : Engine::ToText(shown.ToDouble());
    }
    return Engine::ToText(shown.decimalValue) + GetPowerName(shown.powerValue);
}

std::string Number::ToString() const {
    return Engine::Format("{0:N2}*{1}ˆ{2}", decimalValue, PowerScale, powerValue);
}

std::string Number::ToFullPrecisionString() const {
    return fmt::format("{}*{}ˆ{}", decimalValue, PowerScale, powerValue);
}

std::string Number::GetPowerName(std::int64_t power) {
    static constexpr std::array Names{"", "K", "M", "B", "T"};
    if (power < std::ssize(Names)) {
        return power > 0 ? Names[power] : "";
    }
    // The letters count in base 26 without a zero, and "aa" is 27.
    constexpr std::uint64_t Letters = 26;
    std::string name;
    for (auto rest = static_cast<std::uint64_t>(power) - Names.size() + Letters + 1; rest > 0; rest /= Letters) {
        --rest;
        name.insert(name.begin(), static_cast<char>('a' + rest % Letters));
    }
    return name;
}

void Number::Describe(Engine::Fields& fields) {
    fields("decimalValue", decimalValue);
    fields("powerValue", powerValue);
    // Data written by hand may hold any mantissa, and comparisons rely on a normal one.
    Normalize();
}

std::ostream& operator<<(std::ostream& stream, const Number& number) {
    return stream << number.ToFullPrecisionString();
}
