/*
 * Tests how values travel between JSON and types that list their members in Describe, and how
 * numbers and dates are written as text. The same JSON is often read twice. A plain read throws
 * DataError on a value that does not fit, while a read with isStored keeps going with the nearest
 * value that fits or the one the field already had. The last tests cover Format, ToText and the
 * binary form of DateTime.
 */
#include "engine/core/Fields.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Record {
    void Describe(Fields& fields) {
        fields("ticks", ticks);
        fields("ratio", ratio);
        fields("values", values);
        fields("count", count);
    }

    std::int64_t ticks = 0;
    float ratio = 0;
    std::vector<double> values;
    // Not zero, so that a field left alone can be told from one that was read as 0.
    int count = 5;
};

TEST(Fields, JsonKeepsOrderAndLargeIntegersAndSpellsNonFiniteNumbers) {
    // The large integer is beyond 2^53, so passing it through a double would lose its last digit.
    // The float has to come back as 0.1, without the digits that widening it to a double would
    // show.
    const std::string json = R"({"ticks":5250000000000000001,"ratio":0.1,"values":[0.30000000000000004],"count":5})";
    EXPECT_EQ(ToJson(FromJson<Record>(json)), json);
    Record endless;
    // JSON has no numbers for these, so they are written as texts.
    endless.values = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN()};
    EXPECT_EQ(ToJson(endless), R"({"ticks":0,"ratio":0.0,"values":["Infinity","-Infinity","NaN"],"count":5})");
}

TEST(Fields, JsonMayLackOrAddKeysButNotMisfit) {
    EXPECT_EQ(FromJson<Record>(R"({"other":1,"ratio":null})").count, 5);
    // Has to end in a DataError, not in a stack overflow from one nested call for each bracket.
    const std::string deep(100'000, '[');
    for (const char* json : {R"({"values":{}})", "[]", "{", deep.c_str()}) {
        EXPECT_THROW(FromJson<Record>(json), DataError) << std::string(json).substr(0, 30);
    }
}

TEST(Fields, JsonNestsAHundredDeepAndNoDeeperWhateverItsTextsHold) {
    const auto nested = [](int depth, std::string_view inside) {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    // Brackets inside a text, even after an escaped quote, do not count towards the depth.
    EXPECT_EQ(Data::FromJson(nested(100, R"("[{\"[")")).ToJson(), nested(100, R"("[{\"[")"));
    // The object and the empty one in it bring 98 arrays to exactly 100, and the brackets in the
    // key add nothing.
    EXPECT_EQ(Data::FromJson(nested(98, R"({"]}":{}})")).ToJson(), nested(98, R"({"]}":{}})"));
    EXPECT_THROW(Data::FromJson(nested(101, "")), DataError);
    EXPECT_THROW(Data::FromJson(nested(100, "{}")), DataError);
}

TEST(Fields, StoredWholeNumbersOutOfRangeComeBackAsTheNearestThatFitsAndAnythingElseRefusesThem) {
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    // Each row holds the JSON and the ticks and count that a stored read gives. A number too large
    // in either direction stops at the end of the field's range, and a text that holds a number is
    // read as one, so "2.5" gives 2. Text that is no number, NaN or a list leaves the count at 5.
    const std::tuple<const char*, std::int64_t, int> cases[]{
        {R"({"count":3000000000})", 0, std::numeric_limits<int>::max()},
        {R"({"count":-1e308})", 0, std::numeric_limits<int>::min()},
        {R"({"count":1e999999})", 0, std::numeric_limits<int>::max()},
        {R"({"count":"x"})", 0, 5},
        {R"({"count":"NaN"})", 0, 5},
        {R"({"count":[1]})", 0, 5},
        {R"({"ticks":1e308,"count":"2.5"})", Most, 2},
        {R"({"ticks":"-Infinity"})", Least, 5},
        {R"({"ticks":-1E+999999,"values":[1e999999]})", Least, 5},
    };
    for (const auto& [json, ticks, count] : cases) {
        const Record record = FromJson<Record>(json, {.isStored = true});
        EXPECT_EQ(std::pair(record.ticks, record.count), std::pair(ticks, count)) << json;
        EXPECT_THROW(FromJson<Record>(json), DataError) << json;
    }
    // The largest value still fits, so a plain read takes it too.
    EXPECT_EQ(FromJson<Record>(R"({"ticks":9223372036854775807})").ticks, Most);
    int level = 0;
    // An asset is as strict as a plain read: 3000000000 is more than an int holds, and it is not
    // cut down to fit.
    EXPECT_THROW(ReadValue(Data::FromJson("3000000000"), level, {.isAsset = true}), DataError);
}

TEST(Fields, ANumberBeyondADoubleIsEndlessAndOnlyAStoredReadSpellsIt) {
    constexpr double Endless = std::numeric_limits<double>::infinity();
    const char* const json = R"({"name":"Infinity","values":[1e999,"-Infinity",-1e999],"1e999":"1e999"})";
    const Data strict = Data::FromJson(json);
    EXPECT_EQ(strict.Find("name")->AsText(), "Infinity");
    const Data::List& values = strict.Find("values")->AsList();
    // In a plain read 1e999 remains a number, an infinite one, and "-Infinity" remains a text, so
    // the two can still be told apart.
    EXPECT_EQ(std::tuple(values[0].IsText(), values[1].IsText(), values[2].IsText()), std::tuple(false, true, false));
    EXPECT_EQ(std::pair(values[0].AsDouble(), values[2].AsDouble()), std::pair(Endless, -Endless));
    // Neither a key nor a text that looks like such a number is touched.
    EXPECT_EQ(strict.Find("1e999")->AsText(), "1e999");
    const Data stored = Data::FromStoredJson(json);
    const Data::List& spelt = stored.Find("values")->AsList();
    // A stored read turns the infinite numbers into the same texts that ToJson writes for them.
    EXPECT_EQ(std::tuple(spelt[0].AsText(), spelt[1].AsText(), spelt[2].AsText()),
              std::tuple("Infinity", "-Infinity", "-Infinity"));
}

/// A goal that is not yet set is endless, and is stored so.
struct Goal {
    void Describe(Fields& fields) {
        fields("goal", goal);
        fields("progress", progress);
    }

    double goal = std::numeric_limits<double>::infinity();
    float progress = 0.5f;
};

// Collects the warnings logged while it lives. Being Tracked, it is skipped by the log's event
// once it has gone, so each case sees only its own.
struct Warnings : Tracked {
    Warnings() {
        Log::OnMessage().Add(this, [this](const Log::Message& message) {
            if (message.level == Log::Level::Warning) {
                lines.push_back(message.text);
            }
        });
    }

    std::vector<std::string> lines;
};

TEST(Fields, StoredNumbersThatAreNotFiniteKeepTheFieldsValueAndAnythingElseRefusesThem) {
    constexpr double Endless = std::numeric_limits<double>::infinity();
    // A goal starts endless, so a stored "Infinity" is accepted for it without a warning, while
    // "-Infinity" is not. Progress starts finite and accepts neither. As a float it also refuses
    // 1e39, which a double could hold, but takes 3e38, just under the float limit of about 3.4e38.
    const std::tuple<const char*, double, float, const char*> cases[]{
        {R"({"progress":"NaN"})", Endless, 0.5f,
         "The stored progress was \"NaN\", which is no number, so it stays 0.5"},
        {R"({"progress":"Infinity"})", Endless, 0.5f, "The stored progress was \"Infinity\", which cannot be"},
        {R"({"progress":-1e999999})", Endless, 0.5f, "The stored progress was \"-Infinity\", which cannot be"},
        {R"({"progress":1e39})", Endless, 0.5f, "The stored progress was 1e+39, which cannot be"},
        {R"({"progress":"half"})", Endless, 0.5f, "The stored progress was \"half\", which is no number"},
        {R"({"goal":"NaN","progress":0.25})", Endless, 0.25f, "The stored goal was \"NaN\", which is no number"},
        {R"({"goal":1e999999,"progress":3e38})", Endless, 3e38f, nullptr},
        {R"({"goal":"Infinity","progress":-0.25})", Endless, -0.25f, nullptr},
        {R"({"goal":"-Infinity"})", Endless, 0.5f,
         "The stored goal was \"-Infinity\", which cannot be, so it stays inf"},
    };
    for (const auto& [json, goal, progress, warning] : cases) {
        const Warnings warnings;
        const Goal read = FromJson<Goal>(json, {.isStored = true});
        EXPECT_EQ(std::pair(read.goal, read.progress), std::pair(goal, progress)) << json;
        if (warning) {
            // An assertion, not an expectation, because the next line reads the first element.
            ASSERT_EQ(warnings.lines.size(), 1u) << json;
            EXPECT_TRUE(warnings.lines[0].starts_with(warning)) << warnings.lines[0];
        } else {
            EXPECT_TRUE(warnings.lines.empty()) << json;
        }
        // A shipped table or a remote value names the key instead.
        EXPECT_THROW(FromJson<Goal>(json), DataError) << json;
    }
    EXPECT_EQ(FromJson<Goal>(R"({"goal":1e308,"progress":-3e38})").goal, 1e308);
}

struct Shelf {
    void Describe(Fields& fields) { fields("records", records); }

    std::vector<Record> records;
};

TEST(Fields, AMisfitInJsonIsToldUnderTheKeysThatLeadToIt) {
    try {
        // The first record is sound, so the path has to point at the second, index 1.
        FromJson<Shelf>(R"({"records":[{"count":5},{"ratio":0.5,"count":"fifty"}]})");
        ADD_FAILURE() << "a price typed as a word was read";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "records[1].count: expected a whole number or a known name, not 'fifty'");
    }
}

TEST(Format, NumbersRoundAsAPersonWould) {
    // Halves round away from zero, so 2.5 gives 3, and a negative number that rounds to zero loses
    // its sign. In the first row {1:D2} takes the second argument and pads it to two digits, and
    // doubled braces stand for single ones.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1:D2}:{0} {{x}}", "a", 7), "07:a {x}"},
        {ToText(1234567, "N0"), "1,234,567"},
        {ToText(999.95, "N1"), "1,000.0"},
        {ToText(2.5, "N0"), "3"},
        {ToText(-0.04f, "N1"), "0.0"},
        {ToText(0.005, "0.00"), "0.01"},
        {ToText(1.5f, "0.##"), "1.5"},
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(1.0 / 3), "0.333333333333333"},
        {ToText(1e15), "1E+15"},
        {ToText(0.0), "0"},
        {ToText(true), "True"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
    // There is only an argument 0.
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
}

TEST(DateTime, TheBinaryFormKeepsTheMomentAndItsKind) {
    const DateTime noon = *DateTime::FromIso("2024-02-29T12:00:00Z");
    WallClock::Simulate(noon, TimeSpan::FromHours(13));
    // The low 62 bits hold the ticks of 100 nanoseconds since year 1, and bit 62 marks the time as
    // UTC.
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 621'355'968'000'000'000 + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::Now().ToString(), "2024-03-01T01:00:00");
    // A local time sets the top bit, which makes the number negative.
    EXPECT_LT(DateTime::Now().ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(DateTime::Now().ToBinary()).ToUtc(), noon);
    // A sum past the last date stops there instead of overflowing.
    EXPECT_EQ(noon.AddSeconds(1e300), DateTime::Max());
}

} // namespace
