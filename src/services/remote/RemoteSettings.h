/*
 * Declares the remote values by feature, for any code that reads them. Numbers and flags return a
 * plain copy from Value(), while records return a shared pointer that may be null when the key has
 * no default text. The objects are global and mutable: a refresh by RemoteConfigManager changes
 * what the next Value() call returns, and its destructor resets them all.
 */
#pragma once

#include "services/remote/RemoteConfigObject.h"

#include <map>

// Forward declarations are enough to declare the records. A file that calls Value() on one must
// include its full definition, because that call parses the JSON into the struct.
struct BalanceOverrideRemoteConfig;
struct BoostRouletteSettingsVariant;
struct BundleDefinitionList;
struct CurrencyExchangeSettings;
struct GameBalanceRemoteConfigJson;
struct IAPDisableList;
struct IncomeBoostOfferSettings;
struct RegionBundleDefinitionList;
struct SerializableCurrency;
struct TutorialRemoteSettingsList;

/// Everything that the remote configuration can change, by feature; docs/remote-values.md says what each key does.
/// A value holds its built-in default until a remote one arrives, so read it when it is needed rather than once.
namespace RemoteSettings {

/// The default text of every key.
std::map<std::string, std::string> Defaults();

namespace Tutorial {
// Value() may parse waiting text, so it is not const. The record it returns stays unchanged while
// held, even if a newer one replaces it here.
extern RemoteConfigObject<TutorialRemoteSettingsList> TutorialSettings;
extern RemoteConfigObject<int> TutorialWorkCycleCount;
} // namespace Tutorial

namespace IdleReward {
// SetValue on a number lasts only until the next refresh that brings a parsable text for its key,
// or until Reset.
extern RemoteConfigObject<float> IdleRewardMultiplier;
extern RemoteConfigObject<float> IdleRewardFrequency;
extern RemoteConfigObject<float> IdleRewardCap;
extern RemoteConfigObject<float> IdleRewardRatio;
extern RemoteConfigObject<int> CurrencyCost;
extern RemoteConfigObject<float> CurrencyMultiplier;
extern RemoteConfigObject<int> IdleRewardVariant;
} // namespace IdleReward

namespace RandomRewards {
// Several feature namespaces declare the same short names, such as StartDelay and Cooldown.
// Pulling two of them in with using directives makes those names ambiguous.
extern RemoteConfigObject<float> StartDelay;
extern RemoteConfigObject<float> InteractionDuration;
extern RemoteConfigObject<float> Cooldown;
extern RemoteConfigObject<float> FreeCollectCount;
extern RemoteConfigObject<float> PopupAutoCloseTimer;
extern RemoteConfigObject<float> PrizeMultiplier;
extern RemoteConfigObject<float> LaikaMultiplier;
extern RemoteConfigObject<float> FreeChance;
// Null when no remote price has parsed, so check before dereferencing.
extern RemoteConfigObject<SerializableCurrency> CustomPrice;
} // namespace RandomRewards

namespace PiggyBank {
extern RemoteConfigObject<float> RewardRatio;
} // namespace PiggyBank

namespace InstantBoost {
extern RemoteConfigObject<float> StartDelay;
extern RemoteConfigObject<float> InteractionDuration;
extern RemoteConfigObject<float> Cooldown;
extern RemoteConfigObject<float> AdWatchedCooldown;
extern RemoteConfigObject<float> RewardMultiplier;
extern RemoteConfigObject<float> RewardDuration;
extern RemoteConfigObject<SerializableCurrency> CustomPrice;
} // namespace InstantBoost

namespace PlayerMissions {
// Created without auto refresh, so a fetch during the run normally leaves it alone, while the two
// below follow each applied fetch.
extern RemoteConfigObject<int> MaxMissions;
extern RemoteConfigObject<int> ReplaceCost;
extern RemoteConfigObject<int> MissionsToReward;
} // namespace PlayerMissions

namespace IncomeBoost {
extern RemoteConfigObject<float> RespinTimeReward;
extern RemoteConfigObject<float> MaxBoostTime;
extern RemoteConfigObject<float> MinimumDuration;
} // namespace IncomeBoost

namespace BoostRoulette {
extern RemoteConfigObject<int> RouletteVariant;
extern RemoteConfigObject<float> Cooldown;
extern RemoteConfigObject<int> MaxSpins;
extern RemoteConfigObject<bool> HasFreeSpin;
// Has no built-in record; a reader needs a path for null.
extern RemoteConfigObject<BoostRouletteSettingsVariant> RouletteSettings;
extern RemoteConfigObject<float> BadgeAnimationCooldown;
extern RemoteConfigObject<float> BadgeInitialCooldown;
extern RemoteConfigObject<float> BadgeExpandedDuration;
} // namespace BoostRoulette

namespace Minigame {
extern RemoteConfigObject<int> MinimumStarCreditsReward;
extern RemoteConfigObject<int> StarCreditsReward;
extern RemoteConfigObject<int> MinimumButtons;
extern RemoteConfigObject<int> MaximumButtons;
extern RemoteConfigObject<int> TutorialButtons;
} // namespace Minigame

namespace Review {
extern RemoteConfigObject<int> MaximumAskForReviewTimes;
extern RemoteConfigObject<int> AskAfterLaunches;
} // namespace Review

namespace GameBalance {
// GameBalance does not read these two itself. It gets them when RemoteConfigManager hands them
// over, after each refresh and on destruction, so a change made here directly takes effect there
// only at the next handover.
extern RemoteConfigObject<BalanceOverrideRemoteConfig> RemoteOverrideBalance;
extern RemoteConfigObject<GameBalanceRemoteConfigJson> RemoteBalance;
extern RemoteConfigObject<bool> SkipPayload;
} // namespace GameBalance

namespace IAP {
extern RemoteConfigObject<IAPDisableList> DisableShopItems;
// The struct and the variable share a name, so the type needs the leading :: within this
// namespace.
extern RemoteConfigObject<::CurrencyExchangeSettings> CurrencyExchangeSettings;
} // namespace IAP

namespace Ads {
extern RemoteConfigObject<bool> WaitForAd;
} // namespace Ads

namespace Offers {
extern RemoteConfigObject<int> ValuePackCooldown;
extern RemoteConfigObject<int> RegionPackCooldown;
// Null means that no override has arrived. The same holds for the region list below.
extern RemoteConfigObject<BundleDefinitionList> BundleDefinitionOverride;
extern RemoteConfigObject<RegionBundleDefinitionList> RegionBundleDefinitionOverride;
} // namespace Offers

namespace Offers::PiggyBank {
// Code inside Offers that writes PiggyBank:: reaches this namespace, not the top-level one that
// holds RewardRatio.
extern RemoteConfigObject<int> Cooldown;
extern RemoteConfigObject<int> RewardThreshold;
} // namespace Offers::PiggyBank

namespace Offers::IncomeBoost {
extern RemoteConfigObject<float> OfferDuration;
// Null until a remote record parses, whereas OfferDuration has a value from the start.
extern RemoteConfigObject<IncomeBoostOfferSettings> OfferSettings;
} // namespace Offers::IncomeBoost

namespace DropTables::SuperWorker {
extern RemoteConfigObject<float> GrowthRatioPerStep;
extern RemoteConfigObject<int> MaxAbsoluteGrowthPerStep;
} // namespace DropTables::SuperWorker

} // namespace RemoteSettings
