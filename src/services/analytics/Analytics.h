#pragma once

#include "gamedata/ids/Workstation.h"
#include "services/analytics/AnalyticsModel.h"

/// Counts what the player does, straight into the saved statistics. Achievements, the leaderboard, the review prompt
/// and the analytics events read them. Any number of these may write into one record.
class Analytics {
public:
    explicit Analytics(AnalyticsModel& newModel) : model(newModel) {}

    AnalyticsModel& Model() const { return model; }

    Engine::DateTime FirstPlayTimeUtc() const { return model.firstPlayTimeUtc; }
    std::int64_t TotalTimePlayed() const { return model.totalTimePlayed; }
    std::int64_t SessionTimePlayed() const { return model.sessionTimePlayed; }
    int TimesRequestedReview() const { return model.timesRequestedReview; }
    int CratesEarned() const { return model.cratesEarned; }
    int TotalAdsWatched() const { return model.totalAdsWatched; }
    int ItemsBought() const { return model.itemsBought; }
    int IAPBought() const { return model.iapBought; }
    int SuperWorkerCardsObtained() const { return model.superWorkerCardsObtained; }
    int ResearchesBought() const { return model.researchesBought; }
    int MinigameSuccessInteractions() const { return model.minigameSuccessInteractions; }
    int MinigameFailureInteractions() const { return model.minigameFailureInteractions; }
    int DropItemsCollected() const { return model.dropItemsCollected; }
    int MaximumPlatformLevel() const { return model.maximumPlatformLevel; }
    int MaximumElevatorLevel() const { return model.maximumElevatorLevel; }
    int MaximumDelivererLevel() const { return model.maximumDelivererLevel; }
    int MaximumRocketSizeLaunched() const { return model.maximumRocketSizeLaunched; }
    int WorkstationLevelSum() const { return model.workstationLevelSum; }
    int TotalMysteryBatteryPurchases() const { return model.totalMysteryBatteryPurchases; }

    void UpdateTotalPlayTime(int seconds) { model.totalTimePlayed += seconds; }
    void UpdateSessionTime(int seconds) { model.sessionTimePlayed += seconds; }
    void ResetSessionTime() { model.sessionTimePlayed = 0; }
    void AskForReview() { ++model.timesRequestedReview; }
    void ResetAskForReview() { model.timesRequestedReview = 0; }
    /// Once for each addition to the inventory, however many boxes it brings.
    void EarnLootBox() { ++model.cratesEarned; }
    void WatchAd() { ++model.totalAdsWatched; }
    void BuyItem() { ++model.itemsBought; }
    void BuyIAP() { ++model.iapBought; }
    void EarnSuperWorkerCards(int amount) { model.superWorkerCardsObtained += amount; }
    void BuyResearches(int amount) { model.researchesBought += amount; }
    void CollectDropItem() { ++model.dropItemsCollected; }
    void SetTotalMysteryBatteryPurchases(int total) { model.totalMysteryBatteryPurchases = total; }
    void CompleteMinigameInteraction(bool completed);
    /// After an upgrade of so many levels has brought a work area to its current level.
    void UpgradeWorkArea(Workstation workstation, int currentLevel, int upgradeCount);
    void LaunchRocket(int rocketSizeFloors);

private:
    AnalyticsModel& model;
};
