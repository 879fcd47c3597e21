/*
 * Implements the longer operations on big numbers. Truncate works on the mantissa alone and puts
 * the power back unchanged, while the progression functions build on Pow, and their sum on the
 * single term.
 */
#include "foundation/Mathn.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Ten to a power. Up to 22 they are whole doubles, which std::pow gives exactly, so they are kept and cost no call.
double TenTo(int exponent) {
    static constexpr auto Exact = [] {
        std::array<double, 23> powers{};
        double power = 1;
        for (double& each : powers) {
            each = power;
            power *= 10;
        }
        return powers;
    }();
    return exponent >= 0 && exponent < std::ssize(Exact) ? Exact[static_cast<std::size_t>(exponent)]
                                                         : std::pow(10.0, exponent);
}

} // namespace

Number Mathn::Min(std::span<const Number> numbers) {
    return numbers.empty() ? Number::Zero : *std::ranges::min_element(numbers);
}

Number Mathn::Max(std::span<const Number> numbers) {
    return numbers.empty() ? Number::Zero : *std::ranges::max_element(numbers);
}

Number Mathn::Pow(const Number& number, int power) {
    Number result = Number::One;
    for (int step = 0; step < power; ++step) {
        result *= number;
    }
    return result;
}

Number Mathn::Truncate(const Number& number, int precision) {
    const double mantissa = number.DecimalValue();
    // Zero, infinity, NaN and mantissas from PowerScale up come back untouched.
    if (mantissa == 0 || !std::isfinite(mantissa) || std::abs(mantissa) >= Number::PowerScale) {
        return number;
    }
    const int extraDigits = mantissa >= 1 ? static_cast<int>(std::log10(mantissa)) : 0;
    const double scale = TenTo(precision - 1 - extraDigits);
    const double decimals = TenTo(precision);
    // Rounding at some further decimals lifts a product that fell just short: 0.29 * 100 may give
    // 28.999999999999996, which would otherwise truncate to 28. With precision 3, 12.3456 has
    // scale 10, becomes 123.456, then 123, and returns as 12.3.
    const double digits = std::trunc(std::round(mantissa * scale * decimals) / decimals);
    return Number(digits / scale, number.PowerValue());
}

Number Mathn::Lerp(const Number& from, const Number& to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

Number Mathn::GeometricProgressionProduct(int initial, int difference, int n) {
    // The difference acts as the ratio: 2, 3 and n = 3 give 2 * 3 * 3 = 18.
    return Number(initial) * Pow(Number(difference), n - 1);
}

Number Mathn::GeometricProgressionProductsSum(int initial, int difference, int n) {
    // A negative n becomes an empty range, since iota needs a bound not below its start.
    return Sum(std::views::iota(0, std::max(n, 0)),
               [=](int index) { return GeometricProgressionProduct(initial, difference, index + 1); });
}
