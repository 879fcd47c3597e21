/*
 * Checks ids, versions, dictionaries, times, dates, numbers, strings, hashes and tables, mostly as
 * pairs of an input and the exact result expected. Readers are also fed input that they must
 * refuse, and the tests tell apart a thrown error, a logged one and a silent default. Record and
 * Exchange are the row types that CSV and JSON tables are read into; the JSON test writes its own
 * file into the data folder before loading it.
 */
#include "engine/text/Localization.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/HangarId.h"
#include "foundation/SemanticVersion.h"
#include "foundation/SerializableDictionary.h"
#include "foundation/data/CSV.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "foundation/text/MD5Hash.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/Strings.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/ids/Workstation.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using Engine::TimeSpan;

namespace {

TEST(HangarId, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ(HangarId("P12H345"), HangarId(12, 345));
    EXPECT_EQ(HangarId(HangarId::Invalid.ToString()), HangarId::Invalid);
    EXPECT_EQ(Engine::ToJson(HangarId(0, 2)), R"({"planet":0,"hangar":2})");
    // Planets are compared first and as numbers; as text, P10 would sort before P9.
    EXPECT_LT(HangarId(9, 5), HangarId(10, 0));
    for (const char* text : {"", "H1P2", "xP1H2", "P1", "P1H", "P-1H2", "PaH2", "P1H2x", "P99999999999H0"}) {
        EXPECT_THROW(HangarId{text}, std::invalid_argument) << text;
    }
    EXPECT_THROW(HangarId(-1, 0), std::invalid_argument);
}

TEST(SemanticVersion, ComparesByNumbersAlone) {
    EXPECT_GT(SemanticVersion("1.10.0"), SemanticVersion("1.9.9"));
    EXPECT_EQ(SemanticVersion("1.02.3.rc"), SemanticVersion(1, 2, 3));
    EXPECT_EQ(SemanticVersion(""), SemanticVersion::ZeroVersion);
    EXPECT_EQ(Engine::FromJson<SemanticVersion>(R"({"versionText":"1.23.0"})").Parse(), SemanticVersion(1, 23, 0));
    for (const char* text : {"1.2", "1.2.3.4", "1.2.3.", "1.2.3-beta"}) {
        EXPECT_THROW(SemanticVersion{text}, std::invalid_argument) << text;
    }
}

TEST(SerializableDictionary, IsStoredAsTwoListsThatMustPairUp) {
    using Dictionary = SerializableDictionary<std::string, int>;
    const std::string json = R"({"keys":["a","b"],"values":[1,2]})";
    EXPECT_EQ(Engine::FromJson<Dictionary>(json).at("b"), 2);
    EXPECT_EQ(Engine::ToJson(Engine::FromJson<Dictionary>(json)), json);
    EXPECT_THROW(Engine::FromJson<Dictionary>(R"({"keys":["a","a"],"values":[1,2]})"), Engine::DataError);
    EXPECT_THROW(Engine::FromJson<Dictionary>(R"({"keys":["a","b"],"values":[1]})"), Engine::DataError);
}

TEST(TimeFormatter, ShowsTheTwoLargestAllowedUnits) {
    using enum TimeFormatterUnit;
    const BaseTimeFormatter formatter({"d", "h", "m", "s"});
    // Days and hours are left out while they are zero, but minutes are shown even then. What lies
    // below the second unit is cut off: 86399 seconds are 23h 59m 59s and read "23h 59m". Without
    // Days, 53 hours stay hours; with Days alone, 5 hours fall through to 300 minutes.
    const std::vector<std::tuple<double, TimeFormatterUnit, std::string>> cases{
        {0, All, "0m 00s"},     {59, All, "0m 59s"},           {3600, All, "1h 00m"},    {86399, All, "23h 59m"},
        {90061, All, "1d 01h"}, {53 * 3600, ~Days, "53h 00m"}, {5 * 3600, Days, "300m"}, {45, None, "0m"},
    };
    for (const auto& [seconds, units, text] : cases) {
        EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(seconds), units), text);
    }
    EXPECT_EQ(formatter.FormatSingleUnit(TimeSpan::FromHours(47)), "1d");
    EXPECT_EQ(formatter.FormatSingleUnit(TimeSpan::FromMinutes(59.9), Hours), "0h");
    // All names several units, so there is no single one to show and the result is empty.
    EXPECT_EQ(formatter.FormatSingleUnit(TimeSpan::FromHours(1), All), "");
}

using PlayersTime = EngineTest;

TEST_F(PlayersTime, FollowsTheLanguage) {
    Engine::Localization::SetCurrentLanguageCode("ja");
    // The time is rounded to 60 seconds before it is split into units.
    EXPECT_EQ(TimeFormatter::Format(59.9996), "1分 00秒");
    Engine::Localization::SetCurrentLanguageCode("en");
    EXPECT_EQ(TimeFormatter::Format(59.9996), "1m 00s");

    ExpectError("Unable to format infinity timespan!");
    EXPECT_EQ(TimeFormatter::Format(1e20), "Infinity");
}

TEST(DateTimeExtensions, WritesTheShortDateAndTimeOfEachLanguage) {
    const Engine::DateTime afternoon = Engine::DateTime::FromDate(2026, 3, 9).AddHours(14).AddMinutes(5);
    const Engine::DateTime midnight = Engine::DateTime::FromDate(2026, 11, 23).AddMinutes(30);
    // French and the empty code share the fallback: month first, two digits throughout and a
    // 24-hour clock. Spanish and Japanese pad the day and month but not the hour, so half past
    // midnight is "0:30".
    const std::vector<std::tuple<std::string, Engine::DateTime, std::string>> cases{
        {"en", afternoon, "3/9/2026 2:05 PM"},
        {"en", midnight, "11/23/2026 12:30 AM"},
        {"en", afternoon.AddHours(-2), "3/9/2026 12:05 PM"},
        {"es", afternoon, "09/03/2026 14:05"},
        {"es", midnight, "23/11/2026 0:30"},
        {"ja", afternoon, "2026/03/09 14:05"},
        {"ja", midnight, "2026/11/23 0:30"},
        {"fr", afternoon, "03/09/2026 14:05"},
        {"", midnight, "11/23/2026 00:30"},
    };
    for (const auto& [language, moment, text] : cases) {
        EXPECT_EQ(DateTimeExtensions::ToShortDateTime(moment, language), text) << language;
    }
}

TEST(NumberFormatter, GroupsAndRounds) {
    EXPECT_EQ(NumberFormatter::ToSpacedThousandString(-1234567), "-1 234 567");
    EXPECT_EQ(NumberFormatter::ToPercentString(123.456f), "12,345.6%");
    // 12.5 rounds up to 13, not to the even 12; false leaves off the percent sign.
    EXPECT_EQ(NumberFormatter::ToPercentString(0.125f, false, 0), "13");
    EXPECT_EQ(NumberFormatter::ToInversePercentString(0.25f), "75.0%");
    EXPECT_EQ(NumberFormatter::ToMultiplierString(1.5f, 2), "1.50x");
}

TEST(Strings, CuttingNeverSplitsACharacter) {
    EXPECT_EQ(StringExtensions::Truncate("abc", 5), "abc");
    EXPECT_EQ(StringExtensions::Truncate("año月x", 4), "año月");
    // Length counts UTF-16 units: the rocket takes two, so a limit of 2 has no room for it after
    // the "a", while 3 has.
    EXPECT_EQ(StringExtensions::Truncate("a🚀b", 2), "a");
    EXPECT_EQ(StringExtensions::Truncate("a🚀b", 3), "a🚀");
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), std::out_of_range);
}

TEST(Strings, ReplaceEachOccurrenceOnce) {
    EXPECT_EQ(StringExtensions::ReplaceAll("<0><0>x<0", "<0>", "<>"), "<><>x<0");
    // Replaced text is not searched again, or this call would never end.
    EXPECT_EQ(StringExtensions::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringExtensions::ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, RewriteIdsAndTypesetTexts) {
    // A space goes in where a capital follows a small letter, so "ID" stays whole.
    EXPECT_EQ(StringUtils::ToTitleCase("aBcD ID"), "a Bc D ID");
    EXPECT_EQ(StringUtils::ToSentenceCase("LootBoxItem"), "Loot box item");
    EXPECT_EQ(StringUtils::SanitizeQuotes("“It’s…” ñ"), "\"It's.\" ñ");
    // Channels are clamped to 1 before they are scaled to bytes: 2 becomes FF, and 0.5 gives
    // 127.5, rounded to 128, which is 80 in hexadecimal.
    EXPECT_EQ(StringExtensions::ToColor("x", {2, 0, 0.5f, 1}), "<color=#FF0080FF>x</color>");
}

TEST(MD5Hash, AgreesWithTheStandardAtTheEdgesOfABlock) {
    // MD5 appends at least 9 bytes, a marker and the 8-byte length. 55 + 9 just fills one block of
    // 64, 56 needs a second, and 130 has two full blocks before its last.
    const std::pair<std::size_t, std::string_view> cases[]{
        {0, "1B2M2Y8AsgTpgAmY7PhCfg=="},
        {55, "MKvxIH5aBHlyEONz+2Fy9A=="},
        {56, "XK/IWQUrSrbP02gpw/VDPw=="},
        {130, "6MHmL3/Pmv5fIznq9ItD0w=="},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(MD5Hash::ComputeHash(std::string(length, '\xE9')), digest) << length;
    }
}

struct Record {
    std::string name;
    // What a table leaves out or gets wrong reads as zero, not as these.
    int count = 1;
    double amount = 1;
    Workstation station{};

    void Read(const CSVRow& row) { row.ReadColumns(name, count, amount, station); }
};

std::vector<Record> ParseRows(const std::string& rows) {
    // Blank lines do not count as headers: the two leading ones are dropped, and then two header
    // lines are skipped.
    return CSVParser::Parse<Record>(CSV::Read("\n  \nfirst header\r\nsecond header\n" + rows));
}

using Tables = EngineTest;

TEST_F(Tables, SkipHeadersAndBlankLinesAndAllowShortRows) {
    const auto records = ParseRows("a, +5,1.5E+30, Elevator\r\n\nb,7\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::tie(records[0].count, records[0].amount, records[0].station),
              std::tuple(5, 1.5e30, Workstation::Elevator));
    EXPECT_EQ(std::tie(records[1].name, records[1].count, records[1].amount), std::tuple("b", 7, 0));
}

TEST_F(Tables, GiveSingleCellsHeadersIncluded) {
    const CSV table = CSV::Read("a,b,\n\n 5");
    // Row 1 is the line " 5", because the header counts as row 0 and the blank line is dropped.
    EXPECT_EQ(table.GetValue<int>(1, 0), 5);
    EXPECT_EQ(table.GetValue<int>(1, 1), std::nullopt);
    EXPECT_EQ(table.ToString(), "a,b,,5,");
}

TEST_F(Tables, ReadABadNumberAsZeroButRefuseWorse) {
    ExpectError("Failed to parse 1.5 to int");
    const Record record = ParseRows("a,1.5,2").at(0);
    EXPECT_EQ(std::tie(record.count, record.amount), std::tuple(0, 2));

    // A malformed number is logged and reads as 0, but a number too large for int, an unknown enum
    // name (case matters) or a missing second header throws.
    EXPECT_THROW(ParseRows("a,99999999999"), Engine::DataError);
    EXPECT_THROW(ParseRows("a,1,1,elevator"), Engine::DataError);
    EXPECT_THROW(CSVParser::Parse<Record>(CSV::Read("one header")), Engine::DataError);
}

struct Exchange {
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("price", price);
        fields("rate", rate);
    }

    std::string id;
    int price = 0;
    double rate = 1;
};

struct Exchanges {
    void Describe(Engine::Fields& fields) { fields("offers", offers); }

    std::vector<Exchange> offers;
};

TEST_F(Tables, AJsonTableThatDoesNotFitFailsToLoadWithItsFileAndKeys) {
    // A table that ships with the game is not forgiven as a save is: a word for a price would make the offer free.
    Engine::Assets::AddFolder(DataFolder());
    std::filesystem::create_directories(DataFolder() / DatabaseAssetCollection::Folder);
    const auto load = [this](std::string_view member) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // FromJson opens it.
        std::ofstream(DataFolder() / DatabaseAssetCollection::Folder / "FixtureExchanges.json")
            << R"({"offers": [{"id": "coins", "price": 50}, {"id": "stars", )" << member << "}]}";
        return DatabaseAssetCollection::FromJson<Exchanges>("FixtureExchanges");
    };
    // 1e308 still fits a double, whereas the 1e999 below does not. The first offer has no rate at
    // all and loads all the same.
    EXPECT_EQ(load(R"("price": 20, "rate": 1e308)").offers.at(1).price, 20);
    const std::string_view misfits[]{R"("price": "fifty")", R"("price": 3000000000)", R"("price": 1e999999)",
                                     R"("price": [20])",    R"("rate": 1e999)",       R"("rate": -1e999)",
                                     R"("rate": "NaN")",    R"("rate": "Infinity")"};
    for (const std::string_view member : misfits) {
        // Takes the name between the first two quotes: in "price": 20 the second quote is at index
        // 6, so 5 characters from index 1 give price.
        const std::string key(member.substr(1, member.find('"', 1) - 1));
        try {
            load(member);
            ADD_FAILURE() << member << " was read";
        } catch (const Engine::DataError& error) {
            EXPECT_THAT(error.what(),
                        testing::StartsWith("assets/GameData/FixtureExchanges.json: offers[1]." + key + ": "))
                << member;
        }
    }
}

} // namespace
