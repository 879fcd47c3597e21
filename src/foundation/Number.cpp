#include "foundation/Number.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "foundation/Mathn.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace {

/// The letters of the largest power's name.
constexpr std::size_t MaxPowerNameLength = 14;

/// Writes Number::GetPowerName(power) at `out`, which has room for MaxPowerNameLength letters, and returns its end.
char* WritePowerName(char* out, std::int64_t power) {
    static constexpr std::array<char, 5> Names{0, 'K', 'M', 'B', 'T'};
    if (power < std::ssize(Names)) {
        if (power > 0) {
            *out++ = Names[static_cast<std::size_t>(power)];
        }
        return out;
    }
    // The letters count in base 26 without a zero, and "aa" is 27; they come last letter first.
    constexpr std::uint64_t Letters = 26;
    std::array<char, MaxPowerNameLength> reversed{};
    std::size_t count = 0;
    for (auto rest = static_cast<std::uint64_t>(power) - Names.size() + Letters + 1; rest > 0; rest /= Letters) {
        --rest;
        reversed[count++] = static_cast<char>('a' + rest % Letters);
    }
    return std::reverse_copy(reversed.begin(), reversed.begin() + static_cast<std::ptrdiff_t>(count), out);
}

} // namespace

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
    // Only the largest power holds a mantissa of 1000 or more, which truncation leaves as it is.
    if (Magnitude(shown.decimalValue) >= PowerScale) [[unlikely]] {
        return Engine::ToText(shown.decimalValue) + GetPowerName(shown.powerValue);
    }
    // A truncated mantissa has at most two decimals, and the general form writes it as those exact decimals with no
    // trailing zeros, so it is written here from its count of hundredths.
    std::array<char, 32> text{};
    char* end = text.data();
    if (shown.decimalValue < 0) {
        *end++ = '-';
    }
    const auto hundredths = static_cast<unsigned>(std::lround(Magnitude(shown.decimalValue) * 100));
    end = std::to_chars(end, text.data() + text.size(), hundredths / 100).ptr;
    if (hundredths % 100 != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + hundredths / 10 % 10);
        if (hundredths % 10 != 0) {
            *end++ = static_cast<char>('0' + hundredths % 10);
        }
    }
    end = WritePowerName(end, shown.powerValue);
    return {text.data(), end};
}

std::string Number::ToString() const {
    return Engine::Format("{0:N2}*{1}ˆ{2}", decimalValue, PowerScale, powerValue);
}

std::string Number::ToFullPrecisionString() const {
    return fmt::format("{}*{}ˆ{}", decimalValue, PowerScale, powerValue);
}

std::string Number::GetPowerName(std::int64_t power) {
    std::array<char, MaxPowerNameLength> name{};
    return {name.data(), WritePowerName(name.data(), power)};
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
