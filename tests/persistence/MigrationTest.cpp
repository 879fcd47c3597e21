/*
 * Brings old saves up to date and compares the result with amounts worked out by hand. Migrate
 * changes the model in place and returns the version it found, which is how the tests tell a
 * migration from a call with nothing to do. A full sample save goes through the whole chain of
 * steps, while small models made with SaveOf and Give single out one rule at a time. Most of this
 * happens in memory, and only the last test boots a game, to see what the player is shown.
 */
#include "engine/scene/Scenes.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "persistence/GameSaveFile.h"
#include "persistence/migrations/GameSaveMigration.h"
#include "support/GameTest.h"
#include "ui/popups/RewardedInfoModal.h"

namespace {

class Migration : public GameTest {
protected:
    // One launch by default, because a save from 1.21.0 without any is abandoned and would lose
    // what the test put into it.
    static GameSaveModel SaveOf(std::string_view version, int rockets = 1) {
        GameSaveModel save;
        save.SetVersionProperty(SemanticVersion(version));
        save.gameSessionModel.totalRocketsLaunched = rockets;
        return save;
    }

    // Zero uses stand for an item that is not a stack. Every item gets an instance id of its own,
    // even if two share an item id.
    static void Give(GameSaveModel& save, std::string itemId, std::string itemClass, unsigned uses = 0) {
        const auto item = std::make_shared<ItemInstance>();
        item->itemId = std::move(itemId);
        item->itemClass = std::move(itemClass);
        item->remainingUses = uses;
        item->itemInstanceId = ItemInstance::NewInstanceId();
        save.playerModel.inventory.inventory.push_back(item);
    }

    /// The units owned of all items whose id begins so.
    static unsigned Count(const GameSaveModel& save, std::string_view idPrefix) {
        unsigned units = 0;
        for (const auto& item : save.playerModel.inventory.inventory) {
            // An item with zero uses still counts as one unit: a stack of 6 adds 6, a single
            // worker adds 1.
            units += item->itemId.starts_with(idPrefix) ? std::max(item->remainingUses, 1u) : 0;
        }
        return units;
    }
};

TEST_F(Migration, OldestSupportedSavePassesThroughEveryPlayerStep) {
    const auto file = SampleSave("Version1.12");
    GameSaveModel& save = file->Model();
    EXPECT_EQ(GameSaveMigration::Migrate(save), SemanticVersion("1.12.0"));

    PlayerModel& player = save.playerModel;
    // The sums keep one term for each source, so that a wrong total can be traced to its step.
    // They come to 615 here, 1960 for hard currency and 820 for the piggy bank.
    EXPECT_EQ(player.adCurrency.current, (1 + 2) * 5 + 100 + 500);
    EXPECT_EQ(player.hardCurrency.current, 70 + 50 * 30 + 150 + 240);
    EXPECT_EQ(player.softCurrency.current, Number(15'000));
    EXPECT_EQ(player.softCurrency.totalEarned, Number(9'010'000));
    EXPECT_EQ(player.piggyBank.current, 700 + 4 * 30);

    // Added up from the balance of the first hangar's missions 0 to 2, so that a change of the
    // rewards there doesn't break the test.
    int water = 0;
    for (const int mission : {0, 1, 2}) {
        water += BalanceDatabase::GenerateDefault().GetGameBalance({0, 0}, mission)->ResourceRewardAmount();
    }
    EXPECT_EQ(player.artifactResources.WalletOf(ArtifactResource::Water).current, water);

    EXPECT_GE(Count(save, "boost_income_local_02"), 1u);
    // More than 18, without an exact number, as the content of the opened chests comes on top.
    EXPECT_GT(Count(save, "super_worker_"), 8u + 10u) << "two launch chests were opened too";
    for (const char* gone : {"boost_income_region", "test_crate", "rare_welder", "launch_chest"}) {
        // Matches by prefix, so a leftover variant with a suffix is found too.
        EXPECT_EQ(Count(save, gone), 0u) << gone;
    }
}

TEST_F(Migration, OldestSupportedSavePassesThroughEveryHangarAndSessionStep) {
    const auto file = SampleSave("Version1.12");
    GameSaveModel& save = file->Model();
    GameSaveMigration::Migrate(save);

    const GameInfoModel& earth = save.GetGameInfo({0, 0});
    const GameInfoModel& moon = save.GetGameInfo({0, 1});
    EXPECT_EQ(earth.currentObjective->state, ObjectiveStateEnum::RocketLaunchObjectiveState);
    EXPECT_EQ(moon.currentObjective->state, ObjectiveStateEnum::RocketLaunchObjectiveState);
    EXPECT_FALSE(earth.floors[1].locked);
    EXPECT_TRUE(earth.floors[2].locked);
    EXPECT_TRUE(moon.elevator.locked);
    EXPECT_TRUE(earth.deliver.workers.empty());
    EXPECT_EQ(earth.hangarResearches.researches.size(), 1u);
    EXPECT_EQ(save.analyticsModel.workstationLevelSum, 20 + 30 + 4 + 3);
    // Comes to 9. Research that is global must not be added again for the second hangar.
    EXPECT_EQ(save.analyticsModel.researchesBought, (5 + 1) + (2 + 1)) << "global research counts once";

    GameSessionModel& session = save.gameSessionModel;
    EXPECT_EQ(session.globalResearchModel.researches.size(), 2u);
    EXPECT_TRUE(session.tutorial.SequenceOf(TutorialSequenceId::Main).completed);
    EXPECT_EQ(session.tutorial.dynamicSequence.steps.size(), 11u + 7u);
    EXPECT_EQ(session.instantBoost.totalInteractionCount, 1);
    // The current version is appended and the earlier entries stay in their order.
    EXPECT_EQ(Engine::ToJson(save.versionHistory),
              R"([{"versionText":"1.10.0"},{"versionText":"1.12.0"},{"versionText":"1.31.0"}])");
}

TEST_F(Migration, MigratedSaveIsNotMigratedAgain) {
    const auto file = SampleSave("Version1.12");
    GameSaveMigration::Migrate(file->Model());
    // The second migration works on a copy, which leaves the first result to compare with. It must
    // find the current version and change nothing at all.
    const auto copy = file->Clone();
    EXPECT_EQ(GameSaveMigration::Migrate(copy->Model()), SemanticVersion("1.31.0"));
    EXPECT_EQ(copy->ToJson(), file->ToJson());
}

TEST_F(Migration, SavesWithoutALaunchStartAnewAndTooOldOnesAreLeftAsTheyAre) {
    // Version, launches and whether the save is abandoned. It takes both an old version and no
    // launch: one launch saves 1.21.0, and 1.22.0 is kept even with none.
    const std::tuple<const char*, int, bool> cases[]{{"1.21.0", 0, true}, {"1.21.0", 1, false}, {"1.22.0", 0, false}};
    for (const auto& [version, rockets, isAbandoned] : cases) {
        GameSaveModel save = SaveOf(version, rockets);
        const std::string id = save.Id();
        EXPECT_EQ(GameSaveMigration::Migrate(save), SemanticVersion(isAbandoned ? "0.0.0" : version));
        // A new id shows that the model was replaced, not just emptied.
        EXPECT_EQ(save.Id() != id, isAbandoned) << version;
        EXPECT_FALSE(GameSaveMigration::IsMigrationInProgress());
    }

    // With 40 launches the rule for unplayed saves can't apply, so it is the version alone that is
    // refused. The text taken beforehand proves that the exception leaves the model as it was.
    GameSaveModel tooOld = SaveOf("1.11.9", 40);
    const std::string before = tooOld.ToJson();
    EXPECT_THROW(GameSaveMigration::Migrate(tooOld), SaveTooOldException);
    EXPECT_EQ(tooOld.ToJson(), before);
    // The flag must be down after the exception as well, not just after a normal return.
    EXPECT_FALSE(GameSaveMigration::IsMigrationInProgress());
}

TEST_F(Migration, WorkersBecomeCardsAndRenamedStacksKeepTheirSize) {
    GameSaveModel save = SaveOf("1.21.0");
    for (const char* worker : {"common_a", "common_b", "common", "legendary_c", "mythic_d"}) {
        Give(save, worker, "WorkerCatalogItem");
    }
    Give(save, "ad_boost_income_local_00", "IncomeBoostCatalogItem", 6);
    Give(save, "ad_boost_income_local_01", "IncomeBoostCatalogItem", 2);
    GameSaveMigration::Migrate(save);

    // Three common workers give 6 cards each and the other two 22 and 10, which makes 50, none of
    // them for super_worker_00.
    EXPECT_EQ(Count(save, "super_worker_"), 3 * 6 + 22 + 10u);
    EXPECT_EQ(Count(save, "super_worker_00"), 0u);
    // Stacks of 6 and 2 under two old ids end up under the same new one, and no unit is lost.
    EXPECT_EQ(Count(save, "ad_boost_income_local_04"), 8u);
}

TEST_F(Migration, RefundCoversTheLevelsThatWereTakenBack) {
    // Research, level and refund. The refund depends on both: research 10 gives nothing back at
    // level 5 and 1525 at level 7. SaveOf adds no hard currency, so the balance is the refund
    // itself.
    const std::tuple<int, int, int> cases[]{{10, 5, 0}, {10, 7, 1525}, {11, 12, 4650}, {13, 1, 150}, {14, 9, 0}};
    for (const auto& [research, level, refund] : cases) {
        GameSaveModel save = SaveOf("1.22.3");
        save.gameSessionModel.globalResearchModel.researches.push_back({ResearchId{research}, level});
        GameSaveMigration::Migrate(save);
        EXPECT_EQ(save.playerModel.hardCurrency.current, refund) << research << " at level " << level;
    }
}

TEST_F(Migration, OnlyTheSaveThatIsPlayedShowsItsMessageAndOnlyOnce) {
    const auto messages = [] { return Engine::Scenes::FindAll<RewardedInfoModal>().size(); };
    // Builds a new save on each call, since migrating changes the model and a second use would
    // find nothing left to do.
    const auto refundedSave = [] {
        GameSaveModel save = SaveOf("1.22.3", 5);
        save.gameSessionModel.globalResearchModel.researches.push_back({ResearchId{12}, 1});
        return std::make_shared<GameSaveFile>(std::move(save), GameSaveMetadata("phone"));
    };
    // Migrated but not played, so it must leave no message behind. If it did, the boot below would
    // show two.
    GameSaveMigration::Migrate(refundedSave()->Model());
    Boot(refundedSave());
    EXPECT_EQ(messages(), 1u);

    Restart();
    EXPECT_EQ(messages(), 0u);
    // Still 150 and not 300, so the restart hasn't paid the refund a second time.
    EXPECT_EQ(SavedGame()->Model().playerModel.hardCurrency.current, 150);
}

} // namespace
