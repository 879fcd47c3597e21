#include "engine/core/Fields.h"

#include "engine/core/Format.h"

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
    int count = 5;
};

TEST(Fields, JsonKeepsOrderLargeIntegersAndNonFiniteNumbers) {
    const std::string json =
        R"({"ticks":5250000000000000001,"ratio":0.1,"values":[0.30000000000000004,"Infinity","-Infinity","NaN"],"count":5})";
    EXPECT_EQ(ToJson(FromJson<Record>(json)), json);
}

TEST(Fields, JsonMayLackOrAddKeysButNotMisfit) {
    EXPECT_EQ(FromJson<Record>(R"({"other":1,"ratio":null})").count, 5);
    const std::string deep(100'000, '[');
    for (const char* json : {R"({"values":{}})", "[]", "{", deep.c_str()}) {
        EXPECT_THROW(FromJson<Record>(json), DataError) << std::string(json).substr(0, 30);
    }
}

TEST(Fields, StoredWholeNumbersOutOfRangeComeBackAsTheNearestThatFitsAndAnythingElseRefusesThem) {
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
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
    EXPECT_EQ(FromJson<Record>(R"({"ticks":9223372036854775807})").ticks, Most);
    EXPECT_EQ(FromJson<Record>(R"({"values":[1e999999]})", {.isStored = true}).values.at(0),
              std::numeric_limits<double>::infinity());
    int level = 0;
    EXPECT_THROW(ReadValue(Data::FromJson("3000000000"), level, {.isAsset = true}), DataError);
}

struct Shelf {
    void Describe(Fields& fields) { fields("records", records); }

    std::vector<Record> records;
};

TEST(Fields, AMisfitInJsonIsToldUnderTheKeysThatLeadToIt) {
    try {
        FromJson<Shelf>(R"({"records":[{"count":5},{"ratio":0.5,"count":"fifty"}]})");
        ADD_FAILURE() << "a price typed as a word was read";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "records[1].count: expected a whole number or a known name, not 'fifty'");
    }
}

TEST(Format, NumbersRoundAsAPersonWould) {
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
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
}

TEST(DateTime, TheBinaryFormKeepsTheMomentAndItsKind) {
    const DateTime noon = *DateTime::FromIso("2024-02-29T12:00:00Z");
    WallClock::Simulate(noon, TimeSpan::FromHours(13));
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 621'355'968'000'000'000 + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::Now().ToString(), "2024-03-01T01:00:00");
    EXPECT_LT(DateTime::Now().ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(DateTime::Now().ToBinary()).ToUtc(), noon);
    EXPECT_EQ(noon.AddSeconds(1e300), DateTime::Max());
}

} // namespace
