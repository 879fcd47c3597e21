#pragma once

#include "engine/core/DateTime.h"
#include "services/analytics/AnalyticsSources.h"

#include <optional>

class ActiveResearch;
class GameSaveFile;
class HangarId;
class Number;
struct StoreProduct;

enum class AdSource;
enum class ArtifactResource;
enum class CurrencyEarnSource;
enum class CurrencyType;
enum class DependencyStatus;
enum class LocalNotificationType;
enum class ObjectiveStateEnum;
enum class OfferType;
enum class PrizeTier;
enum class RandomRewardActorType;
enum class RocketBuildObjectiveStateEnum;
enum class ShowResult;
enum class TutorialSequenceId;
enum class TutorialStepId;
enum class WorkerBoostEffect;

/// One function for each thing that the game reports. A caller passes the facts that it has; the rest is read from the
/// session at that moment. None of them throws.
namespace AnalyticsManager {

inline constexpr std::string_view SUCCESS = "success";

// The application
void KestSessionStart();
void LoadTime(double seconds);
void Login();
void FocusChange(bool focus);
void FirebaseModuleFail(DependencyStatus status);
void AskForReview(AskForReviewSource source, bool result);
void OpenLocalNotification(LocalNotificationType type);
void OpenPushNotification(const std::optional<std::string>& notificationId);
void CloudSaveConflict(const GameSaveFile& local, const GameSaveFile& cloud);

// Progress
void LevelState(ObjectiveStateEnum state, RocketBuildObjectiveStateEnum substate, int level);
void SkipMinigame();
void FirebaseTutorialStart();
void TutorialStep(TutorialStepId step, TutorialSequenceId sequence);
void TutorialABReady();
void TutorialMainSequenceEnd();
/// Also reports the leaders and the batteries that the player holds.
void PlayerProgression();
void RocketsLaunched(int count);
void ResearchBought(HangarId hangarId, const ActiveResearch& research);
void LeaderSkillUpgrade(std::string_view leaderId, WorkerBoostEffect skill, int skillLevel, int cost);

// Challenges
void DailyMissionsEnter();
/// Also reports the hard currency spent.
void ReplaceDailyMission(std::string_view oldMissionId, float oldMissionProgressRatio, std::string_view newMissionId,
                         int cost);
void ClaimDailyMission(std::string_view missionId, Engine::DateTime startDate);
void ArtifactResourceEnter();
void ArtifactResourceClaimed(ArtifactResource resource, std::string_view rewardId, int rewardAmount, int resourceLevel);

// Rewards
void ItemEarned(std::string_view itemId, ItemSource source);
void ItemConsumed(std::string_view itemId);
void LoginRewardClaimed(int day);

/// What is reported of a random reward's prize; left alone, it stands for no prize.
struct PrizeFacts {
    std::string baseRewardText = "0.00";
    std::string id;
    bool hasBonus = false;
};
void RandomReward(RandomRewardActorType actorType, bool interacted, bool claimedReward, const PrizeFacts& prize,
                  PrizeTier prizeTier, bool isFreeReward);
void InstantBoost(bool interacted, bool claimedReward, float prizeMultiplier);
void IdleReward(bool claimedReward, IdleRewardSource source, double idleTime, float multiplier);
void IncomeAdBoostVariant(std::string_view rewardId, std::string_view rewardType, int currentSpin, int totalSpins);

// Currencies and videos
void HardCurrencySpent(HardCurrencySpentSource source, int amount);
void HardCurrencyEarned(CurrencyEarnSource source, int amount);
void AdCurrencySpent(AdCurrencySpentSource source, int amount);
/// Without a source for a request whose video has opened before.
void AdStart(std::optional<AdSource> source);
void AdsWatched(int count);
void AdRewarded(AdSource source);
void AdCurrencyEarned(AdSource source, int amount);
void AdComplete(ShowResult result, AdSource source);
void AdFail(ShowResult result, std::string_view description);

// The shop
void ShopOpen();
void ShopItemClick(std::string_view productId);
void ShopTransactionResult(const StoreProduct& product, std::string_view result, std::string_view source);
void ShopTransactionResultSuccess(const StoreProduct& product, std::string_view source);
void ItemTransactionResult(std::string_view itemId, CurrencyType currencyType, std::string_view result = SUCCESS);
void CurrencyExchangeResult(std::string_view productId, CurrencyType from, CurrencyType to);
void DailyBatteryPurchase(std::string_view itemId, int price);
void MysteryBatteryPurchase(std::string_view itemId);
void BatteryPurchase(std::string_view itemId, IncomeBoostSource source);
void BundlePurchased(const StoreProduct& product);
void BadgeClick(OfferType offerType);
void ShopOffer(OfferType offerSource, bool accepted);

} // namespace AnalyticsManager
