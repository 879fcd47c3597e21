/*
 * Checks what the game reports to its telemetry providers and how the journals that record it
 * behave on disk. The first tests boot a game, cause an event and read it back from the journal of
 * one provider or another, since the providers differ in what they receive and how long a value
 * may be. The later ones write to a journal directly. Those writes run on the background thread
 * that saves also use, so a journal must stay within its limit, never block, and leave room on the
 * disk. Tests drain that thread before they look at files themselves.
 */
#include "app/ApplicationSession.h"
#include "engine/core/Worker.h"
#include "engine/system/Files.h"
#include "engine/text/Localization.h"
#include "persistence/GameSaveFile.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/CloudObjectMetadata.h"
#include "platform/Platform.h"
#include "platform/StoreProduct.h"
#include "platform/telemetry/Journal.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/FlakyDisk.h"
#include "support/GameTest.h"
#include "support/Journals.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Telemetry = GameTest;

TEST_F(Telemetry, WhatIsSentDuringTheDependencyCheckReachesTheCloudAfterIt) {
    Boot(SampleSave("AfterTutorial"));
    // The session start must be the first event in the cloud's journal: what was held back during
    // the check keeps its place ahead of later events.
    EXPECT_EQ(EventNames("CloudAnalytics").at(0), "KestSessionStart");
    EXPECT_EQ(EventParameter("KestSessionStart", "version_number"), "1.31.0");
    EXPECT_EQ(JournalEntries("CrashReports", "key").at(0).Find("name")->AsText(), "game_version");
}

TEST_F(Telemetry, WithoutTheCloudOnlyTheOtherProvidersHear) {
    ExpectError("Status=UnavilableMissing");
    ExpectError("Remote config disabled");
    // Set before the boot, because the check runs while the game starts. The status is spelled as
    // the game reports it, and the expected texts have to match it letter by letter.
    Platform::SetCondition("cloud", "UnavilableMissing");
    Boot(SampleSave("AfterTutorial"));
    EXPECT_THAT(EventNames("CloudAnalytics"), IsEmpty());
    EXPECT_THAT(JournalEntries("CloudAnalytics", "property"), IsEmpty());
    // Read from the default journal, which is not the cloud's, so the failure itself is still
    // reported.
    EXPECT_EQ(EventParameter("FirebaseModuleFail", "dependency_status"), "UnavilableMissing");
}

TEST_F(Telemetry, OnlyTheCloudCutsLongValuesAndAbsentOnesAreEmpty) {
    Boot(SampleSave("AfterTutorial"));
    AnalyticsManager::ShopItemClick(std::string(250, 'x'));
    AnalyticsManager::OpenPushNotification(std::nullopt);
    // The cloud keeps 100 of the 250 characters; the default journal below has them all.
    EXPECT_EQ(EventParameter("StoreItemClick", "product_id", "CloudAnalytics").size(), 100u);
    EXPECT_EQ(EventParameter("StoreItemClick", "product_id").size(), 250u);
    EXPECT_EQ(EventParameter("OpenPushNotification", "notification_id"), "");
}

TEST_F(Telemetry, ALaunchReportsProgressItsMilestoneAndTheNewTier) {
    Boot(SampleSave("AfterTutorial"));
    Session().LaunchRockets(1);
    EXPECT_THAT(EventNames(), IsSupersetOf({"PlayerProgressionV2", "PlayerLeadersInventoryV2", "RocketsLaunched5"}));
    EXPECT_THAT(EventNames("AppEvents"), Contains("fb_mobile_level_achieved"));
    // Looks at the last property written, so the new tier has to come after any others.
    EXPECT_EQ(JournalEntries("CloudAnalytics", "property").back().Find("value")->AsText(), "casual_player");
}

TEST_F(Telemetry, OnlyASuccessfulPurchaseIsAPayment) {
    Boot(SampleSave("AfterTutorial"));
    // The payload is JSON written as text inside the JSON receipt, so the signature is reached
    // only by parsing twice.
    const StoreProduct product{.id = "pack", .receipt = R"({"Payload":"{\"json\":\"body\",\"signature\":\"seal\"}"})"};
    AnalyticsManager::ShopTransactionResult(product, "PaymentDeclined", "Shop");
    AnalyticsManager::ShopTransactionResultSuccess(product, "Shop");
    EXPECT_EQ(JournalEntries("SessionAnalytics", "payment").size(), 1u);
    // Stops the test here if there is no entry, as the next line reads the first one.
    ASSERT_EQ(JournalEntries("Attribution", "transaction").size(), 1u);
    EXPECT_EQ(JournalEntries("Attribution", "transaction")[0].Find("signature")->AsText(), "seal");
    EXPECT_EQ(EventNames("Engine").size(), 2u);
}

TEST_F(Telemetry, EachDistinctExceptionIsReportedOnce) {
    ExpectError("jammed");
    Boot(SampleSave("AfterTutorial"));
    // The message is the same each time, so it is the origin that tells the exceptions apart: the
    // lift twice and the crane once make two reports.
    for (const char* origin : {"the lift", "the lift", "the crane"}) {
        Engine::Guard(origin, [] { throw std::runtime_error("jammed"); });
        Step();
    }
    // An error that is merely logged must not count as an exception, even with similar words.
    Engine::Log::Error("jammed, but no exception");
    EXPECT_THAT(EventNames(), Contains("LogException").Times(2));
    EXPECT_EQ(JournalEntries("CrashReports", "nonFatal").size(), 2u);
}

TEST_F(Telemetry, AnExceptionsTraceLosesItsBuildMarksBeforeItIsCut) {
    ExpectError("jammed");
    Boot(SampleSave("AfterTutorial"));
    std::vector<std::string> notes;
    // Declared after the notes that its handler writes to, and therefore destroyed before them.
    const Engine::Tracked listener;
    Engine::Log::OnMessage().Add(&listener, [&notes](const Engine::Log::Message& message) {
        if (message.level == Engine::Log::Level::Error && message.text.starts_with("LogException Type: ")) {
            notes.push_back(message.text);
        }
    });
    const std::string marker = "<00000000000000000000000000000000>";
    // With both marks in place the text is longer than the limit of 500, and without them it has
    // 487 characters. If it were cut first, the "end" would be lost.
    const std::string origin = "the lift " + marker + " " + std::string(470, 'x') + marker + "end";
    Engine::Guard(origin, [] { throw std::runtime_error("jammed"); });
    Step();
    // 9 + 2 + 1 + 470 + 2 + 3 characters: all of it fits once the marks are gone.
    EXPECT_EQ(EventParameter("LogException", "stack_trace"), "the lift <> " + std::string(470, 'x') + "<>end");

    Engine::Guard(std::string(800, 'y'), [] { throw std::runtime_error("jammed"); });
    Step();
    // Nothing can be taken out of this one, so 800 characters are cut to 500.
    EXPECT_EQ(EventParameter("LogException", "stack_trace"), std::string(500, 'y'));
    // The log names only the exception's type, so both notes are alike however much their traces
    // differ.
    EXPECT_EQ(notes, std::vector<std::string>(2, "LogException Type: std::runtime_error"));
}

TEST_F(Telemetry, ASaveConflictWritesItsDatesAsThePlayersLanguageDoes) {
    Boot(SampleSave("AfterTutorial"));
    const auto local = SampleSave("AfterTutorial");
    const auto cloud = SampleSave("AfterTutorial");
    // On 9 March the day and the month differ, so each language's order shows. Five minutes after
    // noon is 12:05, and three hours before it is 9:00, which also shows that the hour gets no
    // leading zero.
    const Engine::DateTime noon = Engine::DateTime::FromDate(2026, 3, 9, Engine::DateTime::Kind::Utc).AddHours(12);
    local->Metadata().Update({.updatedTime = noon.AddMinutes(5), .customData = {{"Device Id", "here"}}});
    cloud->Metadata().Update({.updatedTime = noon.AddHours(-3), .customData = {{"Device Id", "there"}}});
    for (const auto& [language, localDate, cloudDate] : {std::tuple{"en", "3/9/2026 12:05 PM", "3/9/2026 9:00 AM"},
                                                         {"es", "09/03/2026 12:05", "09/03/2026 9:00"},
                                                         {"ja", "2026/03/09 12:05", "2026/03/09 9:00"}}) {
        Engine::Localization::SetCurrentLanguageCode(language);
        AnalyticsManager::CloudSaveConflict(*local, *cloud);
        EXPECT_EQ(EventParameter("CloudSaveConflict", "local_date_utc"), localDate);
        EXPECT_EQ(EventParameter("CloudSaveConflict", "cloud_date_utc"), cloudDate);
        EXPECT_EQ(EventParameter("CloudSaveConflict", "cloud_deviceId"), "there");
    }
    // The loop ends in Japanese, so English is put back.
    Engine::Localization::SetCurrentLanguageCode("en");
}

TEST_F(Telemetry, AJournalKeepsItsNewestEntriesWithinItsLimitAndNothingBeside) {
    const std::filesystem::path path = Journal::PathOf("Test");
    Engine::Files().CreateFolders(path.parent_path());
    // A leftover file as large as the whole limit, which must be gone at the end.
    Engine::Files().Write(path.string() + ".old", std::string(Journal::MaxBytes, 'x'));
    const Journal journal("Test");
    // Each entry holds 50 characters of padding and more, so the entries come to over one and a
    // half times the limit, and older ones have to go.
    const int count = 3 * Journal::MaxBytes / 100;
    for (int line = 0; line < count; ++line) {
        journal.Write("event",
                      {{"number", Engine::Data(std::int64_t{line})}, {"padding", Engine::Data(std::string(50, 'x'))}});
    }

    const std::vector<Engine::Data> entries = JournalEntries("Test");
    ASSERT_FALSE(entries.empty());
    const std::int64_t first = entries.front().Find("number")->AsInteger();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The numbers must follow one another without a gap: entries may be dropped only from the
        // oldest end.
        ASSERT_EQ(entries[index].Find("number")->AsInteger(), first + static_cast<std::int64_t>(index));
    }
    EXPECT_EQ(entries.back().Find("number")->AsInteger(), count - 1);
    const std::size_t size = Engine::Files().Read(path)->size();
    EXPECT_LE(size, Journal::MaxBytes);
    // Trimming must not throw away too much either, so at least half of the limit stays filled.
    EXPECT_GE(size, Journal::MaxBytes / 2);
    EXPECT_FALSE(Engine::Files().Exists(path.string() + ".old"));
}

/// Each is put in the journal's place before it is first written, or while it is being written: then a pipe would have
/// held up the one background thread, and with it every save.
TEST_F(Telemetry, AJournalSetsAsideWhatIsNoPlainFileAndNeitherFollowsNorWaitsOnIt) {
    namespace fs = std::filesystem;
    const fs::path path = Journal::PathOf("Test");
    const fs::path other = DataFolder() / "Other.txt";
    const fs::path nowhere = DataFolder() / "Nowhere";
    // Below zero means that no pipe is open for reading.
    int reader = -1;
    const std::vector<std::pair<std::string, std::function<void()>>> plants{
        {"a link to a small file", [&] { fs::create_symlink(other, path); }},
        {"a link to a large file",
         [&] {
             // As large as a full journal. If the link were followed, this file would be trimmed
             // or its content taken over.
             Engine::Files().Write(other, std::string(Journal::MaxBytes, 'x'));
             fs::create_symlink(other, path);
         }},
        {"a dangling link", [&] { fs::create_symlink(nowhere, path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a pipe with a reader",
         [&] {
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
             // Opened without blocking, as there is no writer yet. With a reader present, opening
             // the pipe for writing succeeds at once, so the entry could vanish into it instead of
             // holding up the thread.
             reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
         }},
        {"a folder", [&] { fs::create_directory(path); }},
    };
    for (const bool isWritten : {false, true}) {
        for (const auto& [name, plant] : plants) {
            SCOPED_TRACE(name + (isWritten ? " while the journal is written" : " before"));
            // Clears what the previous round set aside, so that the numbering begins at 1 again.
            fs::remove_all(path.parent_path());
            Engine::Files().CreateFolders(path.parent_path());
            Engine::Files().Write(other, "not telemetry");
            const Journal journal("Test");
            if (isWritten) {
                // Lets the journal write a plain file first, which is then taken away, so the
                // plant meets a journal already in use.
                journal.Write("first");
                Engine::Worker::Drain();
                fs::remove(path);
            }
            plant();
            // Read after planting, because one of the plants fills this file itself.
            const std::string before = Engine::Files().Read(other).value();
            journal.Write("event");
            // The time limit turns a thread stuck on a pipe into a failure instead of a test that
            // never ends.
            ASSERT_TRUE(Engine::Worker::Drain(std::chrono::seconds(5))) << "the background thread is held up";

            // Looks at the path itself; a status that follows links would also accept a link to a
            // plain file.
            EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
            EXPECT_THAT(JournalEntries("Test", "event"), testing::SizeIs(1));
            EXPECT_EQ(Engine::Files().ReadOwn(path)->find("xxx"), std::string::npos);
            EXPECT_EQ(Engine::Files().Read(other), before);
            // Writing through the dangling link would have created its target.
            EXPECT_FALSE(fs::exists(nowhere));
            EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".unusable-1")));
            if (reader >= 0) {
                // Closes the reader and resets it, so that the following rounds do not close the
                // same descriptor again.
                close(std::exchange(reader, -1));
            }
        }
    }
}

TEST_F(Telemetry, JournalsLeaveASmallDiskTheRoomThatTheSaveNeeds) {
    FlakyDisk disk(DataFolder());
    // The disk holds 204,800 bytes, while each journal is given 1,000 entries of over 250 bytes. A
    // single one would fill the disk if nothing held it back.
    disk.HoldOnly(200 << 10);
    for (const char* name : {"CloudAnalytics", "SessionAnalytics", "CrashReports"}) {
        const Journal journal(name);
        for (int line = 0; line < 1000; ++line) {
            journal.Write("event", {{"padding", Engine::Data(std::string(250, 'x'))}});
        }
    }
    // The journals' writes must be finished first, or the save would be tried while the disk still
    // has room.
    Engine::Worker::Drain();
    EXPECT_NO_THROW(Engine::Files().WriteAtomically(PersistenceFileManager::GetFullPath("ActiveSave.json"),
                                                    SampleSaveText("LateGame")));
}

} // namespace
