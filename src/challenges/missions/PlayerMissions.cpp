/*
 * Keeps the saved list of missions and the queue of cooldown dates in step, so that together they
 * account for the player's slots. Filling drops outdated entries, then rolls missions until both
 * lists add up to the maximum. A claim moves a slot from the first list to the second, while a
 * replacement swaps the mission within its slot. New rolls look at the other active missions, to
 * avoid their kinds and to pick a difficulty from their sum.
 */
#include "challenges/missions/PlayerMissions.h"

#include "app/GameSession.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/core/GameClock.h"
#include "inventory/Inventory.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "production/Player.h"
#include "production/PlayerModel.h"
#include "services/remote/RemoteSettings.h"

#include <algorithm>

using Engine::DateTime;

namespace {

const DailyMissionList& Rows() {
    return DailyMissionDatabase::Instance().Collection();
}

std::shared_ptr<DefinedDailyMission> Roll(const DailyMission& row, bool rewardBatteries) {
    // The hangars are counted at the time of the roll and handed to the new mission.
    const auto hangars = static_cast<int>(GameSession::Current()->AvailableHangars().size());
    return std::make_shared<DefinedDailyMission>(row, hangars, true, rewardBatteries);
}

void DropWithdrawnMissions(PlayerMissionsModel& model) {
    std::erase_if(model.dailyMissions,
                  [](const auto& mission) { return !mission || !Rows().TryGetById(mission->missionId); });
}

std::string NoSuchMission(std::string_view instanceId) {
    return fmt::format("No active daily mission has the instance id {}.", instanceId);
}

} // namespace

PlayerMissions& PlayerMissions::Current() {
    return GameSession::Current()->Player().Missions();
}

int PlayerMissions::MaxMissions() {
    return RemoteSettings::PlayerMissions::MaxMissions.Value();
}

int PlayerMissions::MissionsToReward() {
    // The result is used as a divisor, so a remote value of 0 must not get through.
    return std::max(1, RemoteSettings::PlayerMissions::MissionsToReward.Value());
}

std::vector<LootBox> PlayerMissions::UnopenedChests() {
    std::vector<LootBox> boxes = Inventory::Current().LootBoxes();
    // Filters a local copy of the list, so the inventory keeps its other boxes.
    std::erase_if(
        boxes, [](const LootBox& box) { return box.Data().ReferenceItemId() != LootBoxCatalog::SuperMissionLootBox; });
    return boxes;
}

void PlayerMissions::CheckMissionsConsistency(PlayerModel& playerModel) {
    DropWithdrawnMissions(playerModel.missions);
}

std::shared_ptr<DefinedDailyMission> PlayerMissions::GetDailyMissionByInstanceId(std::string_view instanceId) const {
    const auto found = std::ranges::find(model.dailyMissions, instanceId, &DefinedDailyMission::missionInstanceId);
    if (found == model.dailyMissions.end()) {
        throw Engine::InvalidOperation(NoSuchMission(instanceId));
    }
    return *found;
}

// Although const, this sorts the saved dates and holds them in place, since the model is only
// referred to. With three dates the limits are 4, 8 and 12 hours ahead.
std::vector<DateTime> PlayerMissions::DailyMissionsCooldownDates() const {
    // Each slot waits behind the ones before it, so the one at a place in the queue is set at most that many cooldowns
    // ahead.
    std::ranges::sort(model.dailyMissionsCooldownDates);
    Engine::TimeSpan length;
    for (DateTime& date : model.dailyMissionsCooldownDates) {
        length = length + MissionCooldownTime;
        Engine::GameClock::Hold(date, length);
    }
    return model.dailyMissionsCooldownDates;
}

Engine::TimeSpan PlayerMissions::CooldownRemaining() const {
    const auto dates = DailyMissionsCooldownDates();
    // An empty queue counts from the earliest possible date, which gives a hugely negative span
    // and so no active cooldown.
    return (dates.empty() ? DateTime::Min() : dates.front()) - DateTime::UtcNow();
}

bool PlayerMissions::HasFreeReplace() const {
    return DateTime::UtcNow() >=
           Engine::GameClock::Hold(model.dailyMissionFreeReplaceDate, {}) + FreeReplaceCooldownTime;
}

void PlayerMissions::FillMissions() {
    // Not only in the migrations: the table can lose a row without the save's version changing.
    DropWithdrawnMissions(model);
    EvaluateCooldowns();
    // With a maximum of 3, one mission and one cooldown leave room for one roll. If the maximum
    // has been lowered below what is there, nothing is rolled and nothing removed.
    while (std::ssize(model.dailyMissions) + std::ssize(model.dailyMissionsCooldownDates) < MaxMissions()) {
        model.dailyMissions.push_back(GenerateNewMission(model.dailyMissions));
    }
}

// Fills by the fixed list, whatever MaxMissions says, and leaves dates still to come in the queue.
// A tutorial id without a row makes GetById throw after the old missions are gone.
void PlayerMissions::FillMissionsTutorial() {
    EvaluateCooldowns();
    model.dailyMissions.clear();
    for (const char* id : TutorialMissions) {
        model.dailyMissions.push_back(Roll(Rows().GetById(id), false));
    }
}

void PlayerMissions::ClaimMissionReward(std::string_view missionInstanceId) {
    // SlotOf throws for an unknown id, so it has to come before the counter and the queue change.
    model.dailyMissions.erase(SlotOf(missionInstanceId));
    ++model.completedMissionCount;
    AddCooldownDate();
    EvaluateSuperMissionLootBoxReward();
}

std::string PlayerMissions::ReplaceMission(std::string_view missionInstanceId) {
    std::shared_ptr<DefinedDailyMission>& slot = *SlotOf(missionInstanceId);
    // Works on a copy, because erasing from the model itself would invalidate the slot reference.
    // The replaced mission is not among the others, so its kind may be rolled again.
    Missions others = model.dailyMissions;
    std::erase(others, slot);
    // The slot is assigned only once the roll has succeeded; if it throws, the old mission and the
    // free replacement date stay as they were.
    slot = GenerateNewMission(others);
    // Set for paid replacements too, so each one starts the 24 hours afresh.
    model.dailyMissionFreeReplaceDate = DateTime::UtcNow();
    return slot->missionInstanceId;
}

std::shared_ptr<DefinedDailyMission> PlayerMissions::GenerateNewMission(const Missions& activeMissions) {
    std::vector<std::string> activeNumbers;
    int difficultySum = 0;
    for (const auto& active : activeMissions) {
        const DailyMission& row = active->Mission();
        activeNumbers.push_back(row.missionNumber);
        // The enum's numeric values are added up: missions with values 1 and 2 ask for the chance
        // row of sum 3, and no missions for that of 0.
        difficultySum += static_cast<int>(row.difficulty);
    }
    return Roll(Rows().GetRandomByDifficultySum(difficultySum, activeNumbers), true);
}

PlayerMissions::Missions::iterator PlayerMissions::SlotOf(std::string_view missionInstanceId) {
    const auto slot =
        std::ranges::find(model.dailyMissions, missionInstanceId, &DefinedDailyMission::missionInstanceId);
    if (slot == model.dailyMissions.end()) {
        throw std::out_of_range(NoSuchMission(missionInstanceId));
    }
    return slot;
}

void PlayerMissions::EvaluateCooldowns() {
    // A date that is exactly now has to go as well, because it no longer counts as an active cooldown.
    DailyMissionsCooldownDates();
    std::erase_if(model.dailyMissionsCooldownDates, [now = DateTime::UtcNow()](DateTime date) { return date <= now; });
}

void PlayerMissions::AddCooldownDate() {
    // Passed dates must go first. If one from an hour ago were still last in the queue, the new
    // slot would wait three hours instead of four.
    EvaluateCooldowns();
    // Slots come back one at a time, so this one waits behind any that are cooling down.
    const auto dates = DailyMissionsCooldownDates();
    // If the last slot returns at 14:00, this one returns at 18:00; with an empty queue it is four
    // hours from now.
    model.dailyMissionsCooldownDates.push_back((dates.empty() ? DateTime::UtcNow() : dates.back()) +
                                               MissionCooldownTime);
}

void PlayerMissions::EvaluateSuperMissionLootBoxReward() const {
    // The claim has already been counted by now, so with a setting of 5 the chest comes with the
    // 5th, 10th and 15th claim.
    if (model.completedMissionCount % MissionsToReward() == 0) {
        LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(LootBoxCatalog::SuperMissionLootBox);
    }
}
