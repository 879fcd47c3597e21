#include "foundation/Number.h"

#include "engine/core/Fields.h"
#include "foundation/Mathn.h"
#include "foundation/Mathp.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t LargestPower = std::numeric_limits<std::int64_t>::max();

std::pair<double, std::int64_t> FieldsOf(const Number& number) {
    return {number.DecimalValue(), number.PowerValue()};
}

TEST(Number, KeepsItsMantissaBelowAThousand) {
    const std::vector<std::pair<Number, std::pair<double, std::int64_t>>> cases{
        {Number(0.5), {500, -1}},
        {Number(1000), {1, 1}},
        {Number(-1000), {-1, 1}},
        {Number(0, 7), {0, 0}},
        {Number(INFINITY, 3), {INFINITY, 3}},
        {Number(5000, LargestPower), {5000, LargestPower}},
    };
    for (const auto& [number, fields] : cases) {
        EXPECT_EQ(FieldsOf(number), fields);
    }
}

TEST(Number, OrdersAcrossSignsPowersAndZero) {
    const std::vector ascending{Number::NegativeInfinity, Number(-5000), Number(-5),  Number(-1e-9), Number::Zero,
                                Number::Epsilon,          Number(1e-9),  Number(999), Number(1, 1),  Number(1, 400),
                                Number::Infinity};
    for (std::size_t left = 0; left < ascending.size(); ++left) {
        for (std::size_t right = 0; right < ascending.size(); ++right) {
            EXPECT_EQ(ascending[left] <=> ascending[right], left <=> right) << left << " against " << right;
        }
    }
    EXPECT_EQ(std::hash<Number>()(Number(-0.0)), std::hash<Number>()(Number::Zero));
    EXPECT_FALSE(Number::Zero / Number::Zero > Number(0.2));
}

TEST(Number, AgreesWithDoublesWhereTheyReach) {
    const std::vector values{-5e9, -5000.0, -5.0, -0.25, 0.0, 0.004, 3.0, 999.0, 1.5e6, 2e9};
    for (const double left : values) {
        for (const double right : values) {
            const double tolerance = 1e-14 * (std::abs(left) + std::abs(right));
            EXPECT_NEAR((Number(left) + Number(right)).ToDouble(), left + right, tolerance);
            EXPECT_NEAR((Number(left) - Number(right)).ToDouble(), left - right, tolerance);
            EXPECT_NEAR((Number(left) * Number(right)).ToDouble(), left * right, 1e-14 * std::abs(left * right));
        }
    }
}

TEST(Number, DropsOnlyWhatIsMoreThanFivePowersSmaller) {
    EXPECT_GT(Number(1, 5) + Number::One, Number(1, 5));
    EXPECT_EQ(Number(1, 6) + Number::One, Number(1, 6));
    EXPECT_EQ(Number::One - Number(1, 6), Number(-1, 6));
    EXPECT_EQ(Number::Zero + Number(1, -10), Number(1, -10));
}

TEST(Number, SurvivesTheEndsOfItsRange) {
    EXPECT_EQ(Number::Infinity + Number::Epsilon, Number::Infinity);
    EXPECT_EQ(Number::Infinity * Number(1, 3), Number::Infinity);
    EXPECT_EQ((Number::One / Number::Epsilon).PowerValue(), LargestPower);
    EXPECT_EQ(static_cast<int>(Number::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(static_cast<int>(Number(-1, 9)), std::numeric_limits<int>::min());
    EXPECT_EQ(static_cast<int>(Number::Zero / Number::Zero), 0);
    EXPECT_EQ(Number::Infinity.ToNiceString(), "Infinity");
    EXPECT_EQ(Number::Epsilon.ToNiceString(false), "0");
    EXPECT_EQ(Number::GetPowerName(LargestPower).size(), 14u);
}

TEST(Number, ShowsThreeDigitsWithoutRoundingUp) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0.00"},       {0.5, "0.00"},       {999, "999"},  {1200, "1.2K"},    {12399, "12.3K"},  {1234567, "1.23M"},
        {1.13e3, "1.13K"}, {999999.9999, "1M"}, {1e15, "1aa"}, {2.5e18, "2.5ab"}, {-1234, "-1.23K"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Number(value).ToNiceString(), text);
    }
    EXPECT_EQ(Number::Zero.ToNiceString(false), "0");
    EXPECT_EQ(Number(0.123456).ToNiceString(false), "0.123");
    EXPECT_EQ(Number(1, -2).ToNiceString(false), "1E-06");
    EXPECT_EQ(Number(1.5e6).ToString(), "1.50*1000ˆ2");
}

TEST(Number, NamesPowersWithoutEnd) {
    const std::vector<std::pair<int, std::string>> cases{{-3, ""},     {4, "T"},       {5, "aa"},
                                                         {30, "az"},   {31, "ba"},     {680, "zz"},
                                                         {681, "aaa"}, {18256, "zzz"}, {18257, "aaaa"}};
    for (const auto& [power, name] : cases) {
        EXPECT_EQ(Number::GetPowerName(power), name);
    }
}

TEST(Number, ComesBackFromASaveUnchanged) {
    EXPECT_EQ(Engine::ToJson(Number(1.5e6)), R"({"decimalValue":1.5,"powerValue":2})");
    for (const Number number : {Number(1.0 / 3, 77), Number(-2, -5), Number::Epsilon}) {
        EXPECT_EQ(FieldsOf(Engine::FromJson<Number>(Engine::ToJson(number), {.isStored = true})), FieldsOf(number));
    }
    // A goal not yet set is endless, and comes back so.
    Number goal = Number::Infinity;
    Engine::FromJson(Engine::ToJson(Number::Infinity), goal, {.isStored = true});
    EXPECT_EQ(FieldsOf(goal), FieldsOf(Number::Infinity));
    EXPECT_EQ(Engine::FromJson<Number>(R"({"decimalValue":2500})"), Number(2.5, 1));
}

TEST(Mathn, TruncationForgivesBinaryError) {
    EXPECT_EQ(Mathn::Truncate(Number(122.99999999997)), Number(123));
    EXPECT_EQ(Mathn::Truncate(Number(1.94), 1), Number(1));
    EXPECT_EQ(Mathn::Truncate(Number(1.999), 1), Number(2));
    EXPECT_EQ(Mathn::Truncate(Number(-12.345)), Number(-12.34));
}

TEST(Mathn, SumsAProgression) {
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(2, 3, 3), Number(2 + 6 + 18));
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(2, 3, -1), Number::Zero);
}

TEST(Mathp, MultipliersAddAndOneIsNeutral) {
    const std::vector<std::pair<std::vector<float>, float>> cases{
        {{}, 1}, {{1, 1}, 1}, {{1.5f, 1}, 1.5f}, {{2, 1, 3}, 5}, {{0.5f, 0.5f, 2}, 2}};
    for (const auto& [multipliers, total] : cases) {
        EXPECT_EQ(Mathp::SumMultipliers(multipliers), total);
    }
}

TEST(Mathp, RoundsPricesUpToFives) {
    for (const auto& [value, rounded] : {std::pair{0.1, 5}, {5, 5}, {6, 10}, {-7, 0}}) {
        EXPECT_EQ(Mathp::CeilToMultipleOf5(value), rounded);
    }
}

} // namespace
