/*
 * Defines the record that Analytics updates through a reference, and the names under which its
 * values are described. Most values only grow, by addition or as a record high, while the session
 * time and the review requests can be set back to zero.
 */
#pragma once

#include "engine/core/Fields.h"

/// The player's lifetime statistics, as they are saved.
struct AnalyticsModel {
    // The names differ from the members, so renaming a member leaves its key alone; changing a key
    // would part it from values stored under the old one.
    void Describe(Engine::Fields& fields) {
        fields("FirstPlayTimeUtcBinary", firstPlayTimeUtc);
        fields("TotalTimePlayed", totalTimePlayed);
        fields("SessionTimePlayed", sessionTimePlayed);
        fields("TimesRequestedReview", timesRequestedReview);
        fields("CratesEarned", cratesEarned);
        fields("TotalAdsWatched", totalAdsWatched);
        fields("ItemsBought", itemsBought);
        fields("IAPBought", iapBought);
        fields("SuperWorkerCardsObtained", superWorkerCardsObtained);
        fields("ResearchesBought", researchesBought);
        fields("MinigameSuccessInteractions", minigameSuccessInteractions);
        fields("MinigameFailureInteractions", minigameFailureInteractions);
        fields("DropItemsCollected", dropItemsCollected);
        fields("MaximumPlatformLevel", maximumPlatformLevel);
        fields("MaximumElevatorLevel", maximumElevatorLevel);
        fields("MaximumDelivererLevel", maximumDelivererLevel);
        fields("MaximumRocketSizeLaunched", maximumRocketSizeLaunched);
        fields("WorkstationLevelSum", workstationLevelSum);
        fields("TotalMysteryBatteryPurchases", totalMysteryBatteryPurchases);
    }

    // A new record starts with the moment of its own creation.
    Engine::DateTime firstPlayTimeUtc = Engine::DateTime::UtcNow();
    /// In seconds.
    std::int64_t totalTimePlayed = 0;
    /// The seconds since the last pause or resume.
    std::int64_t sessionTimePlayed = 0;
    // Not a lifetime total, since ResetAskForReview clears it.
    int timesRequestedReview = 0;
    int cratesEarned = 0;
    int totalAdsWatched = 0;
    /// Purchases with the game's own currencies.
    int itemsBought = 0;
    int iapBought = 0;
    // Grows by the number of cards, so one call with 5 adds 5.
    int superWorkerCardsObtained = 0;
    int researchesBought = 0;
    int minigameSuccessInteractions = 0;
    int minigameFailureInteractions = 0;
    int dropItemsCollected = 0;
    // The highest level reported for a single upgrade, not a sum: reports of 4 and 9 leave 9.
    int maximumPlatformLevel = 0;
    int maximumElevatorLevel = 0;
    int maximumDelivererLevel = 0;
    /// In floors.
    int maximumRocketSizeLaunched = 0;
    /// Every work-area level ever bought, which is the leaderboard's score.
    int workstationLevelSum = 0;
    // Set outright and not counted up, so the caller must pass the whole total.
    int totalMysteryBatteryPurchases = 0;
};
