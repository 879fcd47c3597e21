/*
 * Pins down Number, a mantissa times a power of 1000, through its normalised fields, its order,
 * its arithmetic beside plain doubles, the ends of its range, its texts and its JSON form. The
 * broadest test runs ToNiceString over a grid of mantissas, powers and languages and compares each
 * text with ShortTextByTheGeneralForm, a second implementation kept here as the reference. The
 * tests at the end cover the Mathn and Mathp helpers.
 */
#include "foundation/Number.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "foundation/Mathn.h"
#include "foundation/Mathp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

constexpr std::int64_t LargestPower = std::numeric_limits<std::int64_t>::max();

// Exposes the stored fields, so that a test can check the exact representation instead of relying
// on Number's own equality.
std::pair<double, std::int64_t> FieldsOf(const Number& number) {
    return {number.DecimalValue(), number.PowerValue()};
}

TEST(Number, KeepsItsMantissaBelowAThousand) {
    // A finite nonzero mantissa is brought to at least 1 and below 1000 in size: 0.5 becomes 500 *
    // 1000^-1. Zero gives up its power, infinity keeps it, and 5000 stays whole at the largest
    // power because there is no higher one to carry into.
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
            // The list ascends strictly, so the order of two indices is the expected order of
            // their values, in both directions and for each value against itself.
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
            // Sums are judged against the size of the operands, not of the result: when near-equal
            // values cancel, the rounding error left over still has the operands' scale. Products
            // do not cancel, so theirs is relative to the result.
            const double tolerance = 1e-14 * (std::abs(left) + std::abs(right));
            EXPECT_NEAR((Number(left) + Number(right)).ToDouble(), left + right, tolerance);
            EXPECT_NEAR((Number(left) - Number(right)).ToDouble(), left - right, tolerance);
            EXPECT_NEAR((Number(left) * Number(right)).ToDouble(), left * right, 1e-14 * std::abs(left * right));
        }
    }
}

TEST(Number, DropsOnlyWhatIsMoreThanFivePowersSmaller) {
    // Five powers apart is 1 against 1e-15, which a double can still register; six is 1 against
    // 1e-18, which it cannot.
    EXPECT_GT(Number(1, 5) + Number::One, Number(1, 5));
    EXPECT_EQ(Number(1, 6) + Number::One, Number(1, 6));
    // Here the left operand is the one dropped, so the result must still take the minus sign of
    // the right.
    EXPECT_EQ(Number::One - Number(1, 6), Number(-1, 6));
    // Zero has power 0, ten above the other operand, so judging by powers alone would wrongly
    // discard the only real value.
    EXPECT_EQ(Number::Zero + Number(1, -10), Number(1, -10));
}

TEST(Number, SurvivesTheEndsOfItsRange) {
    EXPECT_EQ(Number::Infinity + Number::Epsilon, Number::Infinity);
    EXPECT_EQ(Number::Infinity * Number(1, 3), Number::Infinity);
    EXPECT_EQ((Number::One / Number::Epsilon).PowerValue(), LargestPower);
    // Conversions to int stop at the nearest limit, and the undefined 0 / 0 becomes 0.
    EXPECT_EQ(static_cast<int>(Number::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(static_cast<int>(Number(-1, 9)), std::numeric_limits<int>::min());
    EXPECT_EQ(static_cast<int>(Number::Zero / Number::Zero), 0);
    EXPECT_EQ(Number::Infinity.ToNiceString(), "Infinity");
    EXPECT_EQ(Number::Epsilon.ToNiceString(false), "0");
    // Names of up to 13 letters cover about 2.6e18 powers, fewer than the 9.2e18 of a 64-bit
    // integer, so the last one needs 14.
    EXPECT_EQ(Number::GetPowerName(LargestPower).size(), 14u);
}

TEST(Number, ShowsThreeDigitsWithoutRoundingUp) {
    // Digits are cut, not rounded: 12399 shows 12.3K. Only a value within binary error of the next
    // step goes up, as 999999.9999 does, and it then carries from K into M.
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

/// The short text as it was written before: truncated by powers of ten, in the general number form, and named letter
/// by letter.
std::string ShortTextByTheGeneralForm(const Number& number, bool truncateApproximatelyZero) {
    // Infinities and NaN have no digits to cut and take no power name.
    if (!std::isfinite(number.DecimalValue())) {
        return Engine::ToText(number.DecimalValue());
    }
    const double mantissa = number.DecimalValue();
    Number shown = number;
    // Zero needs no cutting, and a mantissa of 1000 or more, possible only at the largest power,
    // is left whole.
    if (mantissa != 0 && std::abs(mantissa) < Number::PowerScale) {
        // Negative mantissas fail the test for 1 and count no extra digits, so they keep two
        // decimals whatever their size: -123.456 becomes -123.45, while 123.456 becomes 123.
        const int extraDigits = mantissa >= 1 ? static_cast<int>(std::log10(mantissa)) : 0;
        const double scale = std::pow(10.0, 2 - extraDigits);
        // Rounding to thousandths before cutting absorbs binary error: 122.99999999997 becomes
        // 123, not 122. For 12.399 the scale is 10, so 123.99 is cut to 123 and divided back to
        // 12.3.
        const double digits = std::trunc(std::round(mantissa * scale * 1000) / 1000);
        shown = Number(digits / scale, number.PowerValue());
    }
    // This asks the power of the original number, not of the cut one: 999.9999 at power -1 is
    // carried to 1 at power 0, yet still counts as approximately zero.
    if (number.PowerValue() < 0 || number.DecimalValue() == 0) {
        return truncateApproximatelyZero ? "0.00" : Engine::ToText(shown.ToDouble());
    }
    static constexpr std::array Names{"", "K", "M", "B", "T"};
    std::string name;
    // The cut number's power picks the name, so a carry also moves the name on.
    if (shown.PowerValue() < std::ssize(Names)) {
        name = Names[static_cast<std::size_t>(shown.PowerValue())];
    } else {
        // Counts in base 26 without a zero digit, hence the decrement before each letter. Power 5
        // gives 27, which yields a, then 1, which yields a: "aa". Power 31 gives 53 and "ba". The
        // unsigned type leaves room for adding 27 near the largest power.
        for (auto rest = static_cast<std::uint64_t>(shown.PowerValue()) - Names.size() + 27; rest > 0; rest /= 26) {
            --rest;
            name.insert(name.begin(), static_cast<char>('a' + rest % 26));
        }
    }
    return Engine::ToText(shown.DecimalValue()) + name;
}

TEST(Number, WritesTheSameShortTextAsTheGeneralFormAcrossItsRange) {
    // Mantissas with every count of digits, where truncation rounds up or just does not (999.995 and 999.9995 of each
    // power), each side of 1, 10, 100 and 1000, with the errors of binary fractions, and spread at random.
    std::vector<double> mantissas{
        1,       1.005,           1.13, 1.2,   1.5,    9.995,   9.9995,   9.99949,   12.3,    99.995,
        99.9995, 122.99999999997, 999,  999.4, 999.99, 999.995, 999.9995, 999.99949, 999.9999};
    for (const double edge : {1.0, 10.0, 100.0, 1000.0}) {
        // Walks the four nearest doubles on each side of the edge, where a digit count or a carry
        // can change.
        for (double below = edge, above = edge, step = 0; step < 4; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2000.0);
            mantissas.insert(mantissas.end(), {below, above, edge - 5e-4, edge + 5e-4, edge * (1 - 5e-7)});
        }
    }
    for (int digits = 100; digits < 1000; digits += 7) {
        for (const double scale : {1.0, 10.0, 100.0}) {
            for (const double offset : {-5e-4, -4.9e-4, -1e-9, 0.0, 1e-9, 4.9e-4, 5e-4, 0.0099}) {
                mantissas.push_back(digits / scale + offset);
            }
        }
    }
    // The fixed seed repeats the same mantissas in each run, and drawing the exponent evenly gives
    // one-, two- and three-digit values equal shares.
    std::mt19937_64 generator(38);
    std::uniform_real_distribution<double> exponent(0, 3);
    for (int index = 0; index < 2000; ++index) {
        mantissas.push_back(std::pow(10.0, exponent(generator)));
    }
    // The steps around 1 and 1000 also produced values outside the normal range; as Numbers they
    // could shift to a neighbouring power and miss the one under test.
    std::erase_if(mantissas, [](double mantissa) { return mantissa < 1 || mantissa >= 1000; });

    constexpr std::int64_t SmallestPower = std::numeric_limits<std::int64_t>::min();
    // Includes both sides of each change in name length, such as 4 and 5 (T, aa) or 680 and 681
    // (zz, aaa), besides negative powers and both ends of the range.
    const std::vector<std::int64_t> powers{0,
                                           1,
                                           2,
                                           3,
                                           4,
                                           5,
                                           6,
                                           30,
                                           31,
                                           680,
                                           681,
                                           18256,
                                           18257,
                                           -1,
                                           -2,
                                           -7,
                                           LargestPower - 1,
                                           LargestPower,
                                           SmallestPower + 1,
                                           SmallestPower};
    // Values the grid below cannot form: zeros, infinities, NaN, and mantissas outside 1 to 1000
    // at powers that have no neighbour to carry into.
    std::vector<Number> numbers{Number::Zero,
                                Number(-0.0),
                                Number::Epsilon,
                                Number::Infinity,
                                Number::NegativeInfinity,
                                Number::Zero / Number::Zero,
                                Number(5000, LargestPower),
                                Number(-1e300, LargestPower),
                                Number(0.5, SmallestPower)};
    for (const double mantissa : mantissas) {
        for (const std::int64_t power : powers) {
            numbers.insert(numbers.end(), {Number(mantissa, power), Number(-mantissa, power)});
        }
    }

    const std::vector<std::string> languages = Engine::Localization::LanguageCodes();
    ASSERT_EQ(languages.size(), 3u);
    for (const std::string& language : languages) {
        Engine::Localization::SetCurrentLanguageCode(language);
        int mismatches = 0;
        for (const Number& number : numbers) {
            for (const bool truncateApproximatelyZero : {true, false}) {
                const std::string text = number.ToNiceString(truncateApproximatelyZero);
                const std::string expected = ShortTextByTheGeneralForm(number, truncateApproximatelyZero);
                // Each mismatch is counted, but only the first ten per language are printed, so
                // that a broad failure does not flood the log.
                if (text != expected && ++mismatches <= 10) {
                    ADD_FAILURE() << fmt::format("{} in {}: {} against {}", number.ToFullPrecisionString(), language,
                                                 text, expected);
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << language;
    }
    // The language outlives this test, so it is set back for those that run later in the process.
    Engine::Localization::SetCurrentLanguageCode("en");
}

TEST(Number, NamesPowersWithoutEnd) {
    // Two-letter names fill 26 * 26 = 676 powers, 5 to 680, and three-letter ones the next 17576,
    // up to 18256.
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
        // Exact fields are compared, so 1/3 must pass through the text without losing a bit.
        EXPECT_EQ(FieldsOf(Engine::FromJson<Number>(Engine::ToJson(number), {.isStored = true})), FieldsOf(number));
    }
    // A goal not yet set is endless, and comes back so.
    Number goal = Number::Infinity;
    Engine::FromJson(Engine::ToJson(Number::Infinity), goal, {.isStored = true});
    EXPECT_EQ(FieldsOf(goal), FieldsOf(Number::Infinity));
    // A missing power reads as 0, and the mantissa of 2500 is normalised on loading.
    EXPECT_EQ(Engine::FromJson<Number>(R"({"decimalValue":2500})"), Number(2.5, 1));
}

TEST(Mathn, TruncationForgivesBinaryError) {
    EXPECT_EQ(Mathn::Truncate(Number(122.99999999997)), Number(123));
    // The second argument does not count decimals: 1.94 becomes 1, not 1.9.
    EXPECT_EQ(Mathn::Truncate(Number(1.94), 1), Number(1));
    EXPECT_EQ(Mathn::Truncate(Number(1.999), 1), Number(2));
    EXPECT_EQ(Mathn::Truncate(Number(-12.345)), Number(-12.34));
}

TEST(Mathn, SumsAProgression) {
    // First term 2, ratio 3, three terms; a negative count gives an empty sum.
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(2, 3, 3), Number(2 + 6 + 18));
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(2, 3, -1), Number::Zero);
}

TEST(Mathp, MultipliersAddAndOneIsNeutral) {
    // Multipliers other than 1 are added as they are: 2 and 3 make 5. The last case gives 2, not
    // 3, because 0.5 + 0.5 brings the running total to 1, which is neutral in its turn.
    const std::vector<std::pair<std::vector<float>, float>> cases{
        {{}, 1}, {{1, 1}, 1}, {{1.5f, 1}, 1.5f}, {{2, 1, 3}, 5}, {{0.5f, 0.5f, 2}, 2}};
    for (const auto& [multipliers, total] : cases) {
        EXPECT_EQ(Mathp::SumMultipliers(multipliers), total);
    }
}

TEST(Mathp, RoundsPricesUpToFives) {
    // Negative values end at 0 rather than at a negative multiple: -7 gives 0, not -5.
    for (const auto& [value, rounded] : {std::pair{0.1, 5}, {5, 5}, {6, 10}, {-7, 0}}) {
        EXPECT_EQ(Mathp::CeilToMultipleOf5(value), rounded);
    }
}

} // namespace
