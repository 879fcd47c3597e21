/*
 * Checks the game's own tables of missions, chances, resource goals and achievements against the
 * rules that play depends on. The tests walk the loaded rows instead of made-up ones, so a mistake
 * in the data fails here by name. Several rules join two tables: missions with the chances to roll
 * them, goals with the catalog and the balance, achievements with the games service's list.
 */
#include "challenges/achievements/AchievementInstance.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "challenges/missions/PlayerMissions.h"
#include "engine/core/Fields.h"
#include "engine/text/Localization.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "support/EngineTest.h"

namespace {

using ContentChallenges = EngineTest;

const DailyMissionList& Missions() {
    return DailyMissionDatabase::Instance().Collection();
}

bool Pays(const ArtifactResourceGoal& goal, CurrencyType type) {
    // A reward may hold no currency at all, so its type is asked only after HasValue.
    return goal.reward.Currency().HasValue() && goal.reward.Currency().Type() == type;
}

TEST_F(ContentChallenges, EveryMissionCanBeTrackedShownAndPaid) {
    for (const DailyMission& row : Missions().missions) {
        SCOPED_TRACE("mission " + row.id);
        // Compares addresses: if two rows shared an id, the lookup could return only one of them,
        // and the other would fail.
        EXPECT_EQ(&Missions().GetById(row.id), &row) << "ids are unique";
        EXPECT_EQ(std::ranges::count(DailyMissionDatabase::ValidMissions, row.missionNumber), 1);
        // A dynamic mission takes its goal from the base value, the others from a range. Either
        // way the goal must ask for at least one step.
        EXPECT_GE(row.isDynamic ? row.baseObjective : row.minObjectiveRange, 1);
        EXPECT_LE(row.minObjectiveRange, row.maxObjectiveRange);

        EXPECT_TRUE(row.Icon());
        EXPECT_TRUE(ColorCollections::DailyMission().GetByDifficulty(row.difficulty));
        // A brace would be a placeholder, which the player would see as it stands.
        EXPECT_EQ((row.MissionName() + row.MissionDescription()).find('{'), std::string::npos)
            << "texts get no arguments";

        const DailyMissionReward& reward = row.Reward();
        EXPECT_GE(reward.minCredits, 1);
        EXPECT_LE(reward.minCredits, reward.maxCredits);
        // The table itself is of no interest here, only that its lookup succeeds.
        EXPECT_NO_THROW(reward.CardDropTable());
        EXPECT_NO_THROW(reward.BatteryDropTable());
    }
}

TEST_F(ContentChallenges, RowsReadAsIndentedJsonThatHoldsTheWholeRow) {
    const DailyMission& mission = Missions().missions.front();
    const DailyMissionChance& chance = DailyMissionChanceDatabase::Instance().Collection().missionChances.back();
    const struct {
        std::string text;
        // Begins with a line break and two spaces, so text without indentation cannot match.
        std::string line;
        std::string minified;
        std::string readBack;
    } cases[] = {
        {mission.ToString(), fmt::format("\n  \"id\": \"{}\",\n", mission.id), Engine::ToJson(mission),
         Engine::ToJson(Engine::FromJson<DailyMission>(mission.ToString()))},
        {chance.ToString(), fmt::format("\n  \"currentDifficultySum\": {},\n", chance.currentDifficultySum),
         Engine::ToJson(chance), Engine::ToJson(Engine::FromJson<DailyMissionChance>(chance.ToString()))},
    };
    for (const auto& [text, line, minified, readBack] : cases) {
        EXPECT_NE(text.find(line), std::string::npos) << text;
        // Both sides are minified, which leaves out the layout: the row read back from its
        // indented text must write the same JSON as the row itself.
        EXPECT_EQ(readBack, minified);
    }
}

TEST_F(ContentChallenges, AMissionCanBeRolledBesideAnyTwoOthers) {
    for (int sum = 0; sum <= 8; ++sum) {
        // Each sum of difficulties in this range needs its own row of chances, or the roll has
        // nothing to go by.
        EXPECT_NO_THROW(DailyMissionChanceDatabase::Instance().Collection().GetBySum(sum)) << sum;
    }
    std::map<DailyMissionDifficulty, std::set<std::string>> kinds;
    for (const DailyMission& row : Missions().missions) {
        kinds[row.difficulty].insert(row.missionNumber);
    }
    for (const auto& difficulty : Engine::EnumEntries<DailyMissionDifficulty>()) {
        // Two other missions can take up two kinds, so a third must remain. A difficulty without
        // missions gets an empty set from the map and fails too.
        EXPECT_GE(kinds[difficulty.value].size(), 3u) << difficulty.name;
    }
}

TEST_F(ContentChallenges, TheTutorialsMissionsAreOfThreeKindsThatANewPlayerCanDo) {
    // Batteries, leaders and research come later in the tutorial, and chests only with launches.
    const std::set<std::string> withinReach{"mission_00", "mission_09", "mission_10", "mission_11",
                                            "mission_13", "mission_15", "mission_22"};
    std::set<std::string> kinds;
    for (const char* id : PlayerMissions::TutorialMissions) {
        kinds.insert(Missions().GetById(id).missionNumber);
    }
    // Three in the set means that no two tutorial missions are of the same kind, as the set drops
    // repeats.
    EXPECT_EQ(kinds.size(), 3u);
    // The algorithm needs both ranges sorted, which the sets are.
    EXPECT_TRUE(std::ranges::includes(withinReach, kinds));
}

TEST_F(ContentChallenges, EveryResourceGoalPaysOneThingOtherThanCoins) {
    bool paysSkillCurrency = false;
    for (const auto& resource : Engine::EnumEntries<ArtifactResource>()) {
        SCOPED_TRACE(resource.name);
        for (const ArtifactResourceGoal& goal : ArtifactObjectivesDatabase::Instance().GetById(resource.value).goals) {
            const GenericRewardModel& reward = goal.reward;
            EXPECT_GE(goal.goalValue, 1);
            // The three answers add up as 0 or 1 each, so a sum of 1 rules out both an empty
            // reward and a double one.
            EXPECT_EQ(reward.Item().HasValue() + reward.Currency().HasValue() + reward.DropTable().HasValue(), 1);
            EXPECT_FALSE(Pays(goal, CurrencyType::Soft));
            EXPECT_TRUE(!reward.Item().HasValue() || CatalogDatabase::Instance().TryGetCatalogItem(reward.Item().Id()));
            // Gathered over all resources: a single goal that pays it is enough.
            paysSkillCurrency |= Pays(goal, CurrencyType::Skill);
        }
    }
    EXPECT_TRUE(paysSkillCurrency);
}

TEST_F(ContentChallenges, ResourceGoalsWaitForTheMainTutorial) {
    BalanceDatabase::Initialize([] { return 4; });
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // objective. The hangar's first mission decides which resource is meant.
    const auto objectiveOf = [](HangarId hangar) -> const ArtifactResourceObjective& {
        return ArtifactObjectivesDatabase::Instance().GetById(
            BalanceDatabase::Instance().GetGameBalance(hangar, 0)->ResourceRewardType());
    };
    int paid = 0;
    for (int mission = 0; mission < 4; ++mission) {
        paid += BalanceDatabase::Instance().GetGameBalance(HangarId::FirstHangar, mission)->ResourceRewardAmount();
    }
    // Strictly more than the first four missions pay together, so even one launch of each does not
    // reach the first goal.
    EXPECT_GT(objectiveOf(HangarId::FirstHangar).GetByLevel(0).goalValue, paid);

    // The tutorial ends on the Moon, with at most the first goal of either hangar in reach.
    for (const HangarId hangar : {HangarId{0, 0}, HangarId{0, 1}}) {
        EXPECT_FALSE(Pays(objectiveOf(hangar).GetByLevel(0), CurrencyType::Skill));
    }
}

/// An achievement as the games service's stand-in lists it.
struct ServiceEntry {
    // Ties the JSON keys to the fields; isHidden is read from "hidden".
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("name", name);
        fields("description", description);
        fields("hidden", isHidden);
    }

    std::string id;
    std::string name;
    std::string description;
    bool isHidden = false;
};

TEST_F(ContentChallenges, TheGamesServiceNamesAndDescribesEveryAchievement) {
    const auto entries = DatabaseAssetCollection::FromJson<std::vector<ServiceEntry>>("Achievements");
    // With equal sizes, and each achievement found by its id below, the service's list has no
    // entry to spare.
    EXPECT_EQ(entries.size(), AvailableAchievements::Achievements().size());
    for (const Achievement& achievement : AvailableAchievements::Achievements()) {
        const AchievementInstance instance(achievement);
        SCOPED_TRACE(Engine::EnumName(instance.Id()));
        const auto entry = std::ranges::find(entries, instance.PlatformAchievementId(), &ServiceEntry::id);
        // Has to stop the test, because the lines below dereference the entry.
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(entry->isHidden, instance.IsHidden());
        EXPECT_NE(Engine::Localization::Translate(entry->name), "");
        EXPECT_NE(Engine::Localization::Translate(entry->description), "");
    }
}

} // namespace
