/*
 * Checks the written form of a save: that nothing is lost on the way to JSON and back, that the
 * bytes don't depend on layout options or locale, and that uneven input is mended while reading.
 * The large LateGame sample serves for the round trips, and a short document written in the test
 * for the mending. The last test needs no document and compares metadata alone, to decide when a
 * local save and its cloud copy conflict.
 */
#include "persistence/GameSaveFile.h"
#include "platform/CloudObjectMetadata.h"
#include "support/GameTest.h"

#include <clocale>
#include <locale>

namespace {

using SaveDocument = GameTest;

/// Every value of the sample must be in the written document, under the same key.
void ExpectWithin(const Engine::Data& sample, const Engine::Data& written, const std::string& path) {
    // Goes one way only: keys that the written document has beyond the sample's are no failure.
    if (sample.IsMap()) {
        for (const auto& [key, member] : sample.AsMap()) {
            const Engine::Data* counterpart = written.Find(key);
            // Returns before the pointer is used below. That leaves just this call, so the levels
            // above go on with their own members.
            ASSERT_TRUE(counterpart) << path << "/" << key;
            ExpectWithin(member, *counterpart, path + "/" + key);
        }
    } else if (sample.IsList()) {
        // Order and length must match, and the equal sizes also keep the index below within both
        // lists.
        ASSERT_EQ(sample.AsList().size(), written.AsList().size()) << path;
        for (std::size_t index = 0; index < sample.AsList().size(); ++index) {
            ExpectWithin(sample.AsList()[index], written.AsList()[index], fmt::format("{}/{}", path, index));
        }
    } else {
        EXPECT_EQ(sample.ToJson(), written.ToJson()) << path;
    }
}

// Writes numbers the German way, so that a stream using it would turn 1234567.5 into 1.234.567,5,
// which is no valid JSON.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(SaveDocument, LateGameKeepsEveryValueAndSavesToTheSameBytes) {
    const auto save = SampleSave("LateGame");
    const std::string bytes = save->ToJson();
    // Compares with the sample's own text, since a value dropped while loading would be missing
    // from both the save and its clone.
    ExpectWithin(Engine::Data::FromJson(SampleSaveText("LateGame")), Engine::Data::FromJson(bytes), "");
    EXPECT_EQ(save->Clone()->ToJson(), bytes);

    // The locale takes ownership of the facet, so it isn't deleted here.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The C library's side can only be switched where such a locale is installed.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(save->Clone()->ToJson(), bytes);
    // Later tests share the global locale. If `before` has a name, as the default "C" locale does,
    // this also sets the C library's locale back.
    std::locale::global(before);
}

TEST_F(SaveDocument, IndentedFormsForPeopleHoldTheSameDocument) {
    const auto save = SampleSave("LateGame");
    const std::string minified = save->ToJson(true);
    EXPECT_EQ(minified.find('\n'), std::string::npos);
    for (const std::string& indented : {save->ToJson(false), save->Model().ToJson(false)}) {
        EXPECT_NE(indented.find("\n  \""), std::string::npos) << "one member to a line, indented";
    }
    // Reading the indented form gives the same document again, so the two differ in nothing but
    // white space.
    EXPECT_EQ(Engine::FromJson<GameSaveFile>(save->ToJson(false), {.isStored = true}).ToJson(), minified);
    EXPECT_EQ(save->Model().ToJson(true), Engine::ToJson(save->Model()));

    // Each record that the log shows reads one member to a line.
    const std::string session = save->Model().gameSessionModel.ToString();
    EXPECT_NE(session.find("\n  \"TotalRocketsLaunched\": 300,\n"), std::string::npos) << session.substr(0, 200);
    for (const std::string& record :
         {save->Model().playerModel.ToString(), save->Model().GameInfoModels().front().ToString()}) {
        EXPECT_NE(record.find("\n  \""), std::string::npos) << record.substr(0, 200);
    }
}

TEST_F(SaveDocument, DuplicateHangarsAndUnevenMetadataAreMended) {
    auto save = Engine::FromJson<GameSaveFile>(R"({
        "metadata": {"customDataKeys": ["Device Id", "User Id"], "customDataValues": ["phone"]},
        "model": {"Version": {"versionText": "1.31.0"}, "gameInfoModelsList": [
            {"HangarId": {"planet": 0, "hangar": 1}, "Level": 9}, {"HangarId": {"planet": 0, "hangar": 1}, "Level": 2}]}})");
    // Two keys with one value: the first keeps its value and the second reads as empty.
    EXPECT_EQ(save.Metadata().DeviceId(), "phone");
    EXPECT_EQ(save.Metadata().UserId(), "");

    const GameInfoModel& moon = save.Model().GetGameInfo({0, 1});
    // The first of two records for the same hangar wins, so the level is 9 and not 2.
    EXPECT_EQ(moon.level, 9);
    // Asking for an unknown hangar adds it. The 39 additions must not move the record that `moon`
    // refers to, as a growing vector would do.
    for (int planet = 1; planet < 40; ++planet) {
        save.Model().GetGameInfo({planet, 0});
    }
    EXPECT_EQ(&save.Model().GetGameInfo({0, 1}), &moon);
    // One hangar from the document and 39 added. A duplicate still in the list would make it 41.
    EXPECT_EQ(save.Model().GameInfoModels().size(), 40u);
}

TEST_F(SaveDocument, ConflictsWithANewerCloudCopyOrOneFromAnotherDevice) {
    // Reads the clock on each call, so a cloud copy for hour 5 may be moments newer than `local`
    // and must still not conflict.
    const auto synced = [](int hour, const std::string& device) {
        const Engine::DateTime time = Engine::DateTime::UtcNow().AddHours(hour);
        return GameSaveMetadata(
            CloudObjectMetadata{"user/ada", time, time, {{"Device Id", device}, {"User Id", "ada"}}});
    };
    const GameSaveMetadata local = synced(5, "phone");
    // From the same device, only a newer copy conflicts. From another device even an older one
    // does, unless it has no record of the cloud, like the last.
    const std::pair<GameSaveMetadata, bool> cases[]{
        {synced(5, "phone"), false}, {synced(4, "phone"), false},         {synced(6, "phone"), true},
        {synced(4, "tablet"), true}, {GameSaveMetadata("tablet"), false},
    };
    for (const auto& [cloud, conflicts] : cases) {
        EXPECT_EQ(local.ConflictsWithCloud(&cloud), conflicts) << Engine::ToJson(cloud);
    }
    EXPECT_FALSE(local.ConflictsWithCloud(nullptr));
    EXPECT_TRUE(GameSaveMetadata("phone").ConflictsWithCloud(&local)) << "a save that never met the cloud is older";

    EXPECT_TRUE(local.IsSyncedWith("ada"));
    EXPECT_FALSE(local.IsSyncedWith("bo"));
}

} // namespace
