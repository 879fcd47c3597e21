#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <utility>

namespace Engine {
class Fields;
}

/// The value in which the game counts whatever grows without bound: coins, loads, costs and goals.
///
/// It is a mantissa times a power of 1000. A finite mantissa is kept in [1, 1000) by magnitude and zero has power 0,
/// so equal values have equal fields. No operation fails: dividing by zero gives an infinite mantissa.
class Number {
public:
    static constexpr std::uint32_t PowerScale = 1000;
    /// The widest gap of powers across which a sum still notices its smaller operand.
    static constexpr std::int64_t MaxDigitsPrecision = 5;

    static const Number Zero;
    static const Number One;
    static const Number Epsilon;
    static const Number Infinity;
    static const Number NegativeInfinity;

    constexpr Number() = default;
    constexpr explicit Number(double mantissa, std::int64_t power = 0) : decimalValue(mantissa), powerValue(power) {
        Normalize();
    }

    constexpr double DecimalValue() const { return decimalValue; }
    constexpr std::int64_t PowerValue() const { return powerValue; }

    double ToDouble() const;
    float ToSingle() const;
    /// Truncates towards zero; saturates at the ends of the range, and NaN gives 0.
    explicit operator int() const;

    /// The short form shown to the player, such as "1.23K". Values below one read "0.00" unless they are asked for.
    std::string ToNiceString(bool truncateApproximatelyZero = true) const;
    /// The form for logs, such as "1.50*1000ˆ2".
    std::string ToString() const;
    std::string ToFullPrecisionString() const;
    /// "K", "M", "B", "T", then "aa" to "zz", "aaa" and so on.
    static std::string GetPowerName(std::int64_t power);

    constexpr int CompareTo(const Number& other) const;
    friend constexpr bool operator==(const Number& left, const Number& right) { return left.CompareTo(right) == 0; }
    friend constexpr std::weak_ordering operator<=>(const Number& left, const Number& right) {
        return left.CompareTo(right) <=> 0;
    }

    constexpr Number operator-() const { return Number(-decimalValue, powerValue); }
    friend constexpr Number operator+(const Number& left, const Number& right) { return Add(left, right); }
    friend constexpr Number operator-(const Number& left, const Number& right) { return Add(left, -right); }
    friend constexpr Number operator*(const Number& number, double factor) {
        return Number(number.decimalValue * factor, number.powerValue);
    }
    friend constexpr Number operator*(const Number& left, const Number& right) {
        return Number(left.decimalValue * right.decimalValue, AddPowers(left.powerValue, right.powerValue));
    }
    friend constexpr Number operator/(const Number& left, const Number& right) {
        return Number(left.decimalValue / right.decimalValue, SubtractPowers(left.powerValue, right.powerValue));
    }

    constexpr Number& operator+=(const Number& other) { return *this = *this + other; }
    constexpr Number& operator-=(const Number& other) { return *this = *this - other; }
    constexpr Number& operator*=(const Number& other) { return *this = *this * other; }
    constexpr Number& operator*=(double factor) { return *this = *this * factor; }
    constexpr Number& operator/=(const Number& other) { return *this = *this / other; }

    void Describe(Engine::Fields& fields);

private:
    static constexpr std::int64_t SmallestPower = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t LargestPower = std::numeric_limits<std::int64_t>::max();
    static constexpr double InfiniteMantissa = std::numeric_limits<double>::infinity();

    static constexpr double Magnitude(double value) { return __builtin_fabs(value); }
    static constexpr std::int64_t AddPowers(std::int64_t left, std::int64_t right);
    static constexpr std::int64_t SubtractPowers(std::int64_t left, std::int64_t right);
    static constexpr Number Add(Number high, Number low);
    constexpr void Normalize();

    double decimalValue = 0;
    std::int64_t powerValue = 0;
};

std::ostream& operator<<(std::ostream& stream, const Number& number);
template <>
struct std::hash<Number> {
    std::size_t operator()(const Number& number) const {
        return (std::hash<double>{}(number.DecimalValue()) * 397) ^ std::hash<std::int64_t>{}(number.PowerValue());
    }
};

constexpr void Number::Normalize() {
    // Nearly every result is too large or just right, so that is tested first, and without a look at the sign.
    const double magnitude = Magnitude(decimalValue);
    if (magnitude >= PowerScale) {
        if (magnitude == InfiniteMantissa) [[unlikely]] {
            return;
        }
        while (Magnitude(decimalValue) >= PowerScale && powerValue != LargestPower) {
            decimalValue /= PowerScale;
            ++powerValue;
        }
    } else if (magnitude < 1) [[unlikely]] {
        if (magnitude == 0) {
            *this = Number();
            return;
        }
        while (Magnitude(decimalValue) < 1 && powerValue != SmallestPower) {
            decimalValue *= PowerScale;
            --powerValue;
        }
    }
}

constexpr std::int64_t Number::AddPowers(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) [[unlikely]] {
        return right > 0 ? LargestPower : SmallestPower;
    }
    return sum;
}

constexpr std::int64_t Number::SubtractPowers(std::int64_t left, std::int64_t right) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(left, right, &difference)) [[unlikely]] {
        return right < 0 ? LargestPower : SmallestPower;
    }
    return difference;
}

constexpr Number Number::Add(Number high, Number low) {
    if (high.powerValue < low.powerValue) {
        std::swap(high, low);
    }
    // Zero has power 0 whatever it is added to, so its power says nothing about which operand is larger.
    if (high.decimalValue == 0) [[unlikely]] {
        return low;
    }
    const auto gap = static_cast<std::uint64_t>(high.powerValue) - static_cast<std::uint64_t>(low.powerValue);
    if (gap > MaxDigitsPrecision || low.decimalValue == 0) [[unlikely]] {
        return high;
    }
    double aligned = high.decimalValue;
    for (std::uint64_t step = 0; step < gap; ++step) {
        aligned *= PowerScale;
    }
    return Number(aligned + low.decimalValue, low.powerValue);
}

constexpr int Number::CompareTo(const Number& other) const {
    const bool bothPositive = decimalValue > 0 && other.decimalValue > 0;
    const bool bothNegative = decimalValue < 0 && other.decimalValue < 0;
    if ((bothPositive || bothNegative) && powerValue != other.powerValue) {
        return (powerValue > other.powerValue) == bothPositive ? 1 : -1;
    }
    if (decimalValue < other.decimalValue) {
        return -1;
    }
    if (decimalValue > other.decimalValue) {
        return 1;
    }
    // NaN sorts below everything else, so that zero over zero exceeds no threshold.
    return int{__builtin_isnan(other.decimalValue) != 0} - int{__builtin_isnan(decimalValue) != 0};
}

inline constexpr Number Number::Zero{};
inline constexpr Number Number::One{1};
inline constexpr Number Number::Epsilon{std::numeric_limits<double>::denorm_min(), SmallestPower};
inline constexpr Number Number::Infinity{InfiniteMantissa, LargestPower};
inline constexpr Number Number::NegativeInfinity{-InfiniteMantissa, LargestPower};

template <>
struct fmt::formatter<Number> : fmt::formatter<std::string> {
    auto format(const Number& value, fmt::format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
