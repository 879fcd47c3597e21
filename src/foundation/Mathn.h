#pragma once

#include "foundation/Number.h"

#include <functional>
#include <ranges>
#include <span>

/// Mathematics on big numbers.
namespace Mathn {

inline constexpr int DefaultComparisonPrecision = 3;
inline constexpr Number IsZeroTolerance{1, -4};

constexpr Number Min(const Number& left, const Number& right) {
    return left < right ? left : right;
}

constexpr Number Max(const Number& left, const Number& right) {
    return left > right ? left : right;
}

/// The extreme of a list; zero for an empty one.
Number Min(std::span<const Number> numbers);
Number Max(std::span<const Number> numbers);

constexpr bool IsNegative(const Number& number) {
    return number.DecimalValue() < 0;
}

constexpr Number Abs(const Number& number) {
    return IsNegative(number) ? -number : number;
}

constexpr bool Approximately(const Number& left, const Number& right, const Number& tolerance = IsZeroTolerance) {
    return Abs(left - right) <= tolerance;
}

constexpr bool IsApproximatelyZero(const Number& number) {
    return -IsZeroTolerance < number && number < IsZeroTolerance;
}

/// Multiplies in a loop, so it is meant for small powers. A power below one gives one.
Number Pow(const Number& number, int power);

/// Keeps the first digits of the mantissa without rounding, but forgives the error of binary arithmetic.
Number Truncate(const Number& number, int precision = DefaultComparisonPrecision);

Number Lerp(const Number& from, const Number& to, float t);

/// The n-th term of a geometric progression, counting from 1, and the sum of its first n terms.
Number GeometricProgressionProduct(int initial, int difference, int n);
Number GeometricProgressionProductsSum(int initial, int difference, int n);

template <std::ranges::input_range Items, class Selector = std::identity>
Number Sum(Items&& items, Selector selector = {}) {
    Number sum;
    for (auto&& item : items) {
        sum += std::invoke(selector, item);
    }
    return sum;
}

} // namespace Mathn
