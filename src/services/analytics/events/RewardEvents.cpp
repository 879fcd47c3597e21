/*
 * Reports rewards and the things that lead to them: daily missions, artifact resources, items,
 * login rewards, random rewards and idle income. The functions only describe what the caller has
 * already decided; they grant nothing and change no balance. Some events read the session for
 * totals or research bonuses, while others consist of the arguments alone. ReplaceDailyMission
 * also reports the hard currency that it cost.
 */
#include "challenges/missions/PlayerMissions.h"
#include "gamedata/ids/ArtifactResource.h"
#include "gamedata/ids/RandomRewardActorType.h"
#include "research/ResearchInfo.h"
#include "rewards/random/RandomRewardsModel.h"
#include "services/analytics/events/EventContext.h"

using namespace EventContext;

namespace AnalyticsManager {

void DailyMissionsEnter() {
    Report("DailyMissionsEnter", [] {
        // The event has the same six keys however many missions there are. With one mission, slot
        // 0 is filled and slots 1 and 2 are sent without values; a fourth mission would be left
        // out.
        constexpr std::size_t reportedSlots = 3;
        const auto& missions = PlayerMissions::Current().DailyMissions();
        AnalyticsParameters parameters;
        for (std::size_t slot = 0; slot < reportedSlots; ++slot) {
            // Declared inside the loop, so that each slot starts empty and cannot inherit the
            // values of the one before. An empty progress means no mission, which differs from a
            // mission at 0.
            std::optional<std::string> id;
            std::optional<float> progress;
            if (slot < missions.size()) {
                id = missions[slot]->missionId;
                progress = missions[slot]->ProgressRatio();
            }
            // Slots are numbered from zero: the first pair is mission0_id and mission0_progress.
            parameters.emplace_back(fmt::format("mission{}_id", slot), id);
            parameters.emplace_back(fmt::format("mission{}_progress", slot), progress);
        }
        return parameters;
    });
}

void ReplaceDailyMission(std::string_view oldMissionId, float oldMissionProgressRatio, std::string_view newMissionId,
                         int cost) {
    Report("ReplaceDailyMission", [&]() -> AnalyticsParameters {
        return {{"old_mission_id", oldMissionId},
                {"old_mission_progress_ratio", oldMissionProgressRatio},
                {"new_mission_id", newMissionId},
                {"cost", cost}};
    });
    // The spending is reported here, with the same cost, so a caller that also called
    // HardCurrencySpent would count it twice.
    HardCurrencySpent(HardCurrencySpentSource::MissionReplace, cost);
}

void ClaimDailyMission(std::string_view missionId, Engine::DateTime startDate) {
    Report("ClaimDailyMission", [&]() -> AnalyticsParameters {
        // The start date has to be in UTC, as it is compared with the current UTC time. A mission
        // begun at 10:00 and claimed at 10:30 gives 1800 seconds; a device clock that was set back
        // in between can make the value negative.
        return {{"mission_id", missionId},
                {"time_to_complete", (Engine::DateTime::UtcNow() - startDate).TotalSeconds()}};
    });
}

void ArtifactResourceEnter() {
    Report("ArtifactResourceEnter");
}

void ArtifactResourceClaimed(ArtifactResource resource, std::string_view rewardId, int rewardAmount,
                             int resourceLevel) {
    Report("ArtifactResourceClaimed", [&]() -> AnalyticsParameters {
        return {{"resource_id", resource},
                {"reward_id", rewardId},
                {"reward_amount", rewardAmount},
                {"resource_level", resourceLevel}};
    });
}

void ItemEarned(std::string_view itemId, ItemSource source) {
    Report("ItemEarned", [&]() -> AnalyticsParameters {
        return {TimePlayed(), Rockets(), {"item_source", source}, {"item_earned", itemId}};
    });
}

void ItemConsumed(std::string_view itemId) {
    Report("ItemConsumed", [&]() -> AnalyticsParameters {
        // Items can be consumed with no session running, and TimePlayed and Rockets would throw
        // then. The check keeps the event from being lost.
        if (GameSession::Current()) {
            return {TimePlayed(), Rockets(), {"item_earned", itemId}};
        }
        // The same keys are sent without values, so the event keeps its shape and a missing total
        // is not mistaken for 0. The optional needs a type even though it stays empty.
        const std::optional<int> absent;
        return {{"total_time_played", absent}, {"rockets_launched", absent}, {"item_earned", itemId}};
    });
}

void LoginRewardClaimed(int day) {
    Report("LoginRewardClaimed", [&]() -> AnalyticsParameters {
        return {TimePlayed(), HighestHangar(), Rockets(), HardCurrency(), {"day_number", day}};
    });
}

// The caller passes both whether the player interacted and whether the reward was claimed, so an
// ignored offer can be reported as well as a taken one.
void RandomReward(RandomRewardActorType actorType, bool interacted, bool claimedReward, const PrizeFacts& prize,
                  PrizeTier prizeTier, bool isFreeReward) {
    Report("RandomReward", [&]() -> AnalyticsParameters {
        return {{"source", actorType},
                {"interacted", interacted},
                {"claimed_reward", claimedReward},
                {"prize", prize.baseRewardText},
                {"prize_type", prize.id},
                {"prize_tier", prizeTier},
                {"instant_boost_bonus", prize.hasBonus},
                {"free_reward", isFreeReward}};
    });
}

void InstantBoost(bool interacted, bool claimedReward, float prizeMultiplier) {
    Report("InstantBoost", [&]() -> AnalyticsParameters {
        return {{"interacted", interacted},
                {"claimed_reward", claimedReward},
                {"prize_multiplier", prizeMultiplier},
                {"research_bonus", GameSession::Current()->GlobalResearches().SpaceDogValueModifier()}};
    });
}

void IdleReward(bool claimedReward, IdleRewardSource source, double idleTime, float multiplier) {
    Report("IdleReward", [&]() -> AnalyticsParameters {
        return {{"claimed_reward", claimedReward},
                {"idle_time", idleTime},
                {"multiplier", multiplier},
                {"source", source},
                {"research_bonus", GameSession::Current()->GlobalResearches().OfflineEarningsModifier()}};
    });
}

void IncomeAdBoostVariant(std::string_view rewardId, std::string_view rewardType, int currentSpin, int totalSpins) {
    // The event name differs from the function name; it is the text here that identifies the
    // event.
    Report("IncomeAdBoostV2", [&]() -> AnalyticsParameters {
        return {{"reward_id", rewardId},
                {"reward_type", rewardType},
                {"current_spin", currentSpin},
                {"total_spins", totalSpins}};
    });
}

} // namespace AnalyticsManager
