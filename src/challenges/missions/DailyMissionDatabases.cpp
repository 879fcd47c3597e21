/*
 * Looks up and draws rows of the mission, chance and reward tables. A draw by difficulty sum
 * passes through two tables: the chance row for that sum weighs the four difficulties, and the
 * difficulty that comes out narrows the mission rows. A mission row then leads by id to its reward
 * row, which names its drop tables by id in turn. Lookups hand out references into the tables' own
 * vectors, so a caller must not keep one past a change to the vector.
 */
#include "challenges/missions/DailyMissionDatabases.h"

#include "engine/core/Fields.h"
#include "engine/text/Localization.h"
#include "foundation/Collections.h"
#include "gamedata/databases/RewardDatabases.h"
#include "inventory/catalog/CatalogDatabase.h"

namespace {

// Linear search on the member that key points to. With duplicate keys the first row wins, so the
// order of the table matters then. The wanted value must also be printable by fmt, for the
// message.
template <class Row, class Key, class Wanted>
const Row& RequireRow(const std::vector<Row>& rows, Key Row::* key, const Wanted& wanted) {
    const auto found = std::ranges::find(rows, wanted, key);
    if (found == rows.end()) {
        throw Engine::InvalidOperation(fmt::format("No {} is listed for {}.", Engine::TypeName(typeid(Row)), wanted));
    }
    return *found;
}

// Compares the mission number, not the row id, so excluding one number removes that task at all
// its difficulties. An empty exclusion list lets every row through.
bool IsAllowed(const DailyMission& mission, DailyMissionList::Excluded exclude) {
    return std::ranges::find(exclude, mission.missionNumber) == exclude.end();
}

} // namespace

int DailyMissionReward::CreditsReward() const {
    // The upper bound is passed as one more than maxCredits: a row with 5 and 10 asks for Range(5,
    // 11).
    return Engine::Random::Range(minCredits, maxCredits + 1);
}

const DropTable& DailyMissionReward::BatteryDropTable() const {
    return CatalogDatabase::Instance().GetDropTable(batteryDropTableId);
}

const DropTable& DailyMissionReward::CardDropTable() const {
    // The card prize is drawn from the table that the data calls the crate table.
    return CatalogDatabase::Instance().GetDropTable(crateDropTableId);
}

void DailyMissionReward::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("minCredits", minCredits);
    fields("maxCredits", maxCredits);
    fields("batteryDropRate", batteryDropRate);
    fields("cardDropRate", cardDropRate);
    fields("batteryDropTableId", batteryDropTableId);
    fields("crateDropTableId", crateDropTableId);
}

const DailyMissionReward& DailyMissionRewardList::GetById(std::string_view id) const {
    return RequireRow(rewards, &DailyMissionReward::id, id);
}

std::string DailyMissionChance::ToString() const {
    return Engine::ToJson(*this, false);
}

void DailyMissionChance::Describe(Engine::Fields& fields) {
    fields("currentDifficultySum", currentDifficultySum);
    fields("easyChance", easyChance);
    fields("mediumChance", mediumChance);
    fields("hardChance", hardChance);
    fields("veryHardChance", veryHardChance);
}

// Matches the sum exactly, with no fallback to a neighbouring row, so the table needs a row for
// each sum that active missions can reach, 0 included.
const DailyMissionChance& DailyMissionChanceList::GetBySum(int sum) const {
    return RequireRow(missionChances, &DailyMissionChance::currentDifficultySum, sum);
}

DailyMissionDifficulty DailyMissionChanceList::GetMissionTierBySum(int sum) const {
    struct MissionChanceNode {
        DailyMissionDifficulty difficulty;
        float weight;
    };
    using enum DailyMissionDifficulty;
    const DailyMissionChance& row = GetBySum(sum);
    const MissionChanceNode nodes[] = {
        {Easy, row.easyChance}, {Medium, row.mediumChance}, {Hard, row.hardChance}, {VeryHard, row.veryHardChance}};
    // The difficulty is copied out of the chosen node, so nothing refers to the local array after
    // the return.
    return RandomUtils::WeightedRandom(nodes, &MissionChanceNode::weight).difficulty;
}

std::string DailyMission::MissionName() const {
    return Engine::Localization::Translate(missionName);
}

std::string DailyMission::MissionDescription() const {
    return Engine::Localization::Translate(missionDescription);
}

const Engine::Sprite* DailyMission::Icon() const {
    const DailyMissionIconDatabaseEntry* icons = DailyMissionIconDatabase::Instance().GetById(missionNumber);
    // A mission number without an icon entry gives null, so callers have to cope with a missing
    // sprite.
    return icons ? icons->GetByDifficulty(difficulty) : nullptr;
}

const DailyMissionReward& DailyMission::Reward() const {
    return DailyMissionRewardDatabase::Instance().Collection().GetById(rewardId);
}

std::string DailyMission::ToString() const {
    return Engine::ToJson(*this, false);
}

void DailyMission::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("missionNumber", missionNumber);
    fields("missionName", missionName);
    fields("missionDescription", missionDescription);
    fields("difficulty", difficulty);
    fields("rewardId", rewardId);
    fields("baseObjective", baseObjective);
    fields("minObjectiveRange", minObjectiveRange);
    fields("maxObjectiveRange", maxObjectiveRange);
    fields("isDynamic", isDynamic);
}

const DailyMission& DailyMissionList::GetById(std::string_view id) const {
    return RequireRow(missions, &DailyMission::id, id);
}

const DailyMission* DailyMissionList::TryGetById(std::string_view id) const {
    const auto found = std::ranges::find(missions, id, &DailyMission::id);
    return found != missions.end() ? &*found : nullptr;
}

const DailyMission& DailyMissionList::GetRandom(Excluded exclude) const {
    return EnumerableExtensions::Random(missions, [&](const DailyMission& row) { return IsAllowed(row, exclude); });
}

const DailyMission& DailyMissionList::GetRandomByDifficulty(DailyMissionDifficulty difficulty, Excluded exclude) const {
    // Both tests must hold, so a difficulty whose task kinds are all excluded has nothing left to
    // draw.
    return EnumerableExtensions::Random(
        missions, [&](const DailyMission& row) { return row.difficulty == difficulty && IsAllowed(row, exclude); });
}

// The difficulty is settled before the exclusions are looked at and is not rolled again, so this
// can throw while rows of other difficulties are still free.
const DailyMission& DailyMissionList::GetRandomByDifficultySum(int sum, Excluded exclude) const {
    return GetRandomByDifficulty(DailyMissionChanceDatabase::Instance().Collection().GetMissionTierBySum(sum), exclude);
}
