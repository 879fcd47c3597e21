/*
 * Gives the game saves with broken contents and checks that they either load into something
 * playable or are kept aside unchanged. The fixture holds sample saves as data. For each seed,
 * ForEachCase damages one of them, writes it as the sole save and runs the test's check, which
 * reads the written text from `damaged` and the logged exceptions from `exceptions`. The last two
 * tests damage chosen values by hand instead, so they can state exactly what may be lost. Pending
 * work must be drained before the save folder is emptied, and a booted game shut down before the
 * next case boots.
 */
#include "app/SpaceCenterSession.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "inventory/ItemInstance.h"
#include "leaders/SuperWorkerItemReference.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "support/GameTest.h"
#include "support/SaveMutator.h"

namespace {

// An unset variable gives the fallback, but text that doesn't start with a number makes stoul
// throw, so a mistyped setting isn't mistaken for the default.
unsigned Setting(const char* variable, unsigned fallback) {
    const char* const text = std::getenv(variable);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

/// SAVE_MUTATIONS=10000 is the long form. FIRST_MUTATION starts at another case, such as one that has failed.
class DamagedSaves : public GameTest {
protected:
    DamagedSaves() {
        // Whether an error is acceptable is decided for each case.
        ExpectError("");
        Engine::Log::Error("Damaged saves follow.");
        Engine::Log::OnMessage().Add(this, [this](const Engine::Log::Message& message) {
            // With a launch count that is too low for its hangars, the balance says so and changes tables by itself.
            const bool isRecovery = message.text.find("IsTutorial=True") != std::string::npos;
            // Plain errors are left out, since a damaged save may well be reported. The set keeps
            // one copy of a text however often it is logged.
            if (message.level == Engine::Log::Level::Exception && !isRecovery) {
                exceptions.insert(message.text);
            }
        });
        Platform::SetCondition("games", "off");
        for (const char* name : {"AfterTutorial", "LateGame", "ReadyToLaunch", "NineMissionsClaimed", "Version1.12"}) {
            // Written out again, so that every key is there to be damaged.
            samples.push_back(Engine::Data::FromJson(SampleSave(name)->ToJson()));
        }
    }

    // The handler captures this fixture and the log outlives it, so it has to go before
    // `exceptions` does.
    ~DamagedSaves() override { Engine::Log::OnMessage().RemoveAll(this); }

    /// Runs the check on one in so many of the cases, each time with nothing but a damaged save in the save folder.
    void ForEachCase(unsigned oneIn, const std::function<void()>& check) {
        const unsigned first = Setting("FIRST_MUTATION", 0);
        // With the default of 400, a test that takes one in 30 runs 13 cases. The minimum of 1
        // keeps a small setting such as 10 from running none, as 10 / 30 is 0.
        const unsigned count = std::max(Setting("SAVE_MUTATIONS", 400) / oneIn, 1u);
        for (unsigned seed = first; seed < first + count; ++seed) {
            SaveMutator mutator(seed);
            // The seed decides both the damage and the sample, so a failed case can be repeated
            // from its number alone. With five samples, seed 7 takes index 2, ReadyToLaunch.
            damaged = mutator.Mutate(samples[seed % samples.size()]);
            SCOPED_TRACE(fmt::format("Case {}:{}", seed, mutator.Report()));

            // Work left over from the previous case could otherwise still write its file into the
            // emptied folder.
            Engine::Worker::Drain();
            std::filesystem::remove_all(PersistenceFileManager::DefaultDirectory());
            Engine::Files().CreateFolders(PersistenceFileManager::DefaultDirectory());
            Engine::Files().Write(PersistenceFileManager::GetFullPath(Persistence::TargetPath()), damaged);
            // Cleared last, so that the check sees the exceptions of its own case alone.
            exceptions.clear();
            check();
        }
    }

    // Drains first, because the copy may still be waiting to be written. The folder starts out
    // empty in these tests, so a save set aside gets the first number. Without such a file the
    // result is empty.
    static std::optional<std::string> Backup() {
        Engine::Worker::Drain();
        return Engine::Files().Read(PersistenceFileManager::GetFullPath(Persistence::TargetPath() + ".unreadable-1"));
    }

    std::vector<Engine::Data> samples;
    std::string damaged;
    std::set<std::string> exceptions;
};

TEST_F(DamagedSaves, EachLoadsOrIsKeptAside) {
    ForEachCase(1, [this] {
        if (const auto save = PersistenceFileManager::Load(Persistence::TargetPath(), false).document) {
            // Cloning goes through the written form, so this catches values that can be read but
            // not written or read again.
            EXPECT_NO_THROW(save->Clone()) << "What was loaded could not be saved and loaded again.";
        } else {
            // A missing backup compares unequal and fails as well. Comparing inside EXPECT_TRUE
            // keeps two whole saves out of the failure message.
            EXPECT_TRUE(Backup() == damaged);
        }
    });
}

TEST_F(DamagedSaves, EachLeadsToAWorkingHangar) {
    // Booting a whole game costs far more than loading a file, hence the smaller share of cases.
    ForEachCase(30, [this] {
        EXPECT_NO_THROW({
            Boot();
            EnterHangar();
            Play(0.5f);
            EXPECT_TRUE(SpaceCenterSession::Current());
        });
        // Exceptions are accepted only if the save was set aside. One that was loaded must lead
        // into the hangar without any.
        if (!Backup()) {
            EXPECT_EQ(exceptions, std::set<std::string>());
        }
        // Each case boots a game of its own, so this one has to end inside the loop.
        Engine::Application::Shutdown();
        Platform::UseLocalServices();
    });
}

TEST_F(DamagedSaves, ImpossibleValuesCostNoOtherProgress) {
    const auto save = SampleSave("LateGame");
    GameInfoModel& hangar = save->Model().GetGameInfo(save->Model().gameSessionModel.currentHangar);
    hangar.level = 0;
    hangar.floors[1].floorNumber = -7;
    hangar.elevator.level = -1;
    auto& items = save->Model().playerModel.inventory.inventory;
    items[0]->customProperties.Set("Level", 99);
    items[1]->itemId = "super_worker_of_another_version";
    // The same pointer again, so the inventory holds one instance twice, with its impossible
    // level.
    items.push_back(items[0]);

    // Prepared values must be in the save by now, since the game starts from it here.
    Boot(save);
    EnterHangar();
    EXPECT_EQ(exceptions, std::set<std::string>());
    // The sample's launch count stands for the rest of the progress: a save that was dropped as a
    // whole would not have it.
    EXPECT_EQ(Session().TotalRocketsLaunched(), 300);
}

TEST_F(DamagedSaves, ALeaderPropertyOfAnotherTypeCostsOnlyItself) {
    // `saved` is written under `key`, and the remaining members are what the leader must read
    // afterwards. Without damage that would be level 2, new, no boost and still assigned.
    struct Case {
        const char* key;
        CustomProperties::Value saved;
        int level;
        bool isNew;
        std::int64_t boostEnd;
        /// Whether the leader still leads the hangar that it was assigned to: a leader at level 0 is locked.
        bool assigned;
    };
    // The leader reads its level as a 32-bit number, its boost's end as a 64-bit one, and whether it is new as a flag.
    for (const Case& damaged : {Case{"Level", std::string("high"), 0, true, 0, false},
                                {"Level", std::int64_t{3}, 3, true, 0, true},
                                {"Level", std::int64_t{1} << 40, 0, true, 0, false},
                                {"Level", 0, 0, true, 0, false},
                                {"IsNew", 0, 2, true, 0, true},
                                {"BoostEndTime", 17, 2, true, 17, true},
                                {"BoostEndTime", true, 2, true, 0, true},
                                {"CurrentHangar", 5, 2, true, 0, false},
                                {"ActiveSkills", std::string("[]"), 2, true, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", damaged.key, damaged.level));
        const auto save = SampleSave("LateGame");
        ItemInstance& saved = *save->Model().playerModel.inventory.inventory[0];
        // Sound values go in first and the damage last, or they would overwrite it. Hangar and
        // leader name each other, so that a lost assignment shows on both sides.
        saved.customProperties.Set("Level", 2);
        saved.customProperties.Set("CurrentHangar", HangarId::FirstHangar);
        save->Model().GameInfoModels().front().superWorkerId = saved.itemId;
        saved.customProperties.Set(damaged.key, damaged.saved);
        Engine::Worker::Drain();
        std::filesystem::remove_all(PersistenceFileManager::DefaultDirectory());
        Engine::Files().CreateFolders(PersistenceFileManager::DefaultDirectory());

        Boot(save);
        EnterHangar();
        Play(0.5f);
        EXPECT_EQ(exceptions, std::set<std::string>());
        EXPECT_FALSE(Backup());
        EXPECT_EQ(Session().TotalRocketsLaunched(), 300);
        GameSaveModel& loaded = Persistence::GameSaveFile()->Model();
        const SuperWorkerItemReference leader(loaded.playerModel.inventory.inventory[0]);
        // A value that doesn't fit falls back on its own: 1 << 40 exceeds 32 bits and reads as
        // level 0, whereas 3 stored as a 64-bit number still reads as 3.
        EXPECT_EQ(leader.Level(), damaged.level);
        EXPECT_EQ(leader.IsNew(), damaged.isNew);
        EXPECT_EQ(leader.BoostEndTime(), damaged.boostEnd);
        EXPECT_EQ(leader.CurrentHangar(), damaged.assigned ? HangarId::FirstHangar : HangarId::Invalid);
        // Compares the text, where comparing `key` with a literal would compare addresses. With
        // the hangar property itself damaged, the hangar's side of the assignment is left open.
        if (damaged.key != std::string_view("CurrentHangar")) {
            EXPECT_EQ(loaded.GameInfoModels().front().superWorkerId,
                      damaged.assigned ? leader.Id() : "super_worker_00");
        }
        // A property that no case touches must come through unchanged.
        EXPECT_EQ(leader.CurrentCardAmount(), 40);
        Engine::Application::Shutdown();
        Platform::UseLocalServices();
    }
}

} // namespace
