/*
 * Defines every remote value with its key and its built-in default, most of them taken from the
 * matching Settings namespace. Constructing these statics enlists them, which is how
 * RemoteConfigManager finds them and how Defaults can collect their texts for the service. Numbers
 * and flags start at their default; records start from JSON text, or as null where no text is
 * given. To add a value, define it here with a key of its own and declare it in the header.
 */
#include "services/remote/RemoteSettings.h"

#include "gamedata/Settings.h"

namespace RemoteSettings {

namespace {
// Valid JSON with an empty list, so a key with this default yields a record rather than null.
constexpr const char* NoEntries = R"({"entries":[]})";
// Passed as newAutoRefresh. Such a value is read in the manager's first refresh and skipped in the
// later ones.
constexpr bool ReadOnce = false;
} // namespace

// Collects the default texts, not the values now held, so a refresh or SetValue does not alter the
// result. Records without a default appear with an empty text. Keys are unique by construction, so
// emplace drops nothing.
std::map<std::string, std::string> Defaults() {
    std::map<std::string, std::string> defaults;
    for (const BaseRemoteConfigObject* value : BaseRemoteConfigObject::All()) {
        defaults.emplace(value->Key(), value->DefaultText());
    }
    return defaults;
}

namespace Tutorial {
using namespace Settings::TutorialSettings;
// The key, suffix included, must match the service's spelling exactly; a text stored under another
// suffix is not picked up. The default is JSON text, parsed when Value() is first called.
RemoteConfigObject<TutorialRemoteSettingsList> TutorialSettings("tutorialSettingsV8", TUTORIAL_SETTINGS);
RemoteConfigObject<int> TutorialWorkCycleCount("tutorialWorkCycleCount", BUY_WORK_AREA_WORK_CYCLE_COUNT);
} // namespace Tutorial

namespace IdleReward {
using namespace Settings::IdleRewardSettings;
// The default is also sent to the service as text and may come back through Refresh. fmt writes
// the shortest text that reads back as the same float, so the round trip changes nothing.
RemoteConfigObject<float> IdleRewardMultiplier("idleRewardMultiplier", IDLE_REWARD_MULTIPLIER);
RemoteConfigObject<float> IdleRewardFrequency("idleRewardFrequency", IDLE_REWARD_FREQUENCY);
RemoteConfigObject<float> IdleRewardCap("idleRewardCap", IDLE_REWARD_CAP);
RemoteConfigObject<float> IdleRewardRatio("idleRewardRatio", IDLE_REWARD_RATIO);
// The C++ name is short because the namespace qualifies it, but keys share one flat list, hence
// the feature prefix in the key.
RemoteConfigObject<int> CurrencyCost("idleRewardCurrencyCost", CURRENCY_COST);
RemoteConfigObject<float> CurrencyMultiplier("idleRewardCurrencyMultiplier", CURRENCY_MULTIPLIER);
RemoteConfigObject<int> IdleRewardVariant("idleRewardVariant", DEFAULT_VARIANT);
} // namespace IdleReward

namespace RandomRewards {
using namespace Settings::RandomRewardsSettings;
RemoteConfigObject<float> StartDelay("randomRewardsStartDelay", START_DELAY);
RemoteConfigObject<float> InteractionDuration("randomRewardsInteractionDuration", INTERACTION_DURATION);
RemoteConfigObject<float> Cooldown("randomRewardsCooldown", COOLDOWN);
// A count held as a float: a remote "2.5" is accepted and kept as 2.5, so a reader has to allow
// for fractions.
RemoteConfigObject<float> FreeCollectCount("randomRewardsFreeCollectCount", FREE_COLLECT_COUNT);
RemoteConfigObject<float> PopupAutoCloseTimer("randomRewardsAutoCloseTimer", POPUP_AUTO_CLOSE_TIMER);
RemoteConfigObject<float> PrizeMultiplier("randomRewardsPrizeMultiplier", PRIZE_MULTIPLIER);
RemoteConfigObject<float> LaikaMultiplier("randomRewardsLaikaMultiplier", LAIKA_MULTIPLIER);
RemoteConfigObject<float> FreeChance("randomRewardsFreeChance", FREE_CHANCE);
// There is no default text, so Value() returns null until a remote text has parsed.
RemoteConfigObject<SerializableCurrency> CustomPrice("randomRewardsCustomPrice");
} // namespace RandomRewards

namespace PiggyBank {
using namespace Settings::PiggyBankSettings;
RemoteConfigObject<float> RewardRatio("piggyBankRewardRatio", REWARD_RATIO);
} // namespace PiggyBank

namespace InstantBoost {
using namespace Settings::InstantBoostSettings;
// RandomRewards has a StartDelay too. The names may repeat across namespaces, but two equal keys
// would throw while the statics are being constructed.
RemoteConfigObject<float> StartDelay("instantBoostStartDelay", START_DELAY);
RemoteConfigObject<float> InteractionDuration("instantBoostInteractionDuration", INTERACTION_DURATION);
RemoteConfigObject<float> Cooldown("instantBoostCooldown", COOLDOWN);
RemoteConfigObject<float> AdWatchedCooldown("instantBoostAdWatchedCooldown", AD_WATCHED_COOLDOWN);
RemoteConfigObject<float> RewardMultiplier("instantBoostRewardMultiplier", REWARD_MULTIPLIER);
RemoteConfigObject<float> RewardDuration("instantBoostRewardDuration", REWARD_DURATION);
RemoteConfigObject<SerializableCurrency> CustomPrice("instantBoostCustomPrice");
} // namespace InstantBoost

namespace PlayerMissions {
using namespace Settings::PlayerMissionsSettings;
// Frozen for the run: if an earlier run stored "4" and this run fetches "5", the first refresh
// applies 4 and the 5 waits for the next start, unless SetAutoRefresh turns refreshing on before
// it is applied.
RemoteConfigObject<int> MaxMissions("playerMissionsMaxMissions", MAX_MISSIONS, ReadOnce);
RemoteConfigObject<int> ReplaceCost("playerMissionsReplaceCost", REPLACE_COST);
RemoteConfigObject<int> MissionsToReward("playerMissionsToReward", MISSIONS_TO_REWARD);
} // namespace PlayerMissions

namespace IncomeBoost {
using namespace Settings::IncomeBoostSettings;
// The keys of this group start with adBoost, not with the namespace's name, so search by key when
// matching them to the service.
RemoteConfigObject<float> RespinTimeReward("adBoostRespinTimeRewardV2", RESPIN_TIME_REWARD);
RemoteConfigObject<float> MaxBoostTime("adBoostMaxBoostTime", MAX_BOOST_TIME);
RemoteConfigObject<float> MinimumDuration("adBoostMinimumDuration", MINIMUM_DURATION);
} // namespace IncomeBoost

namespace BoostRoulette {
using namespace Settings::BoostRouletteSettings;
RemoteConfigObject<int> RouletteVariant("rouletteVariant", DEFAULT_VARIANT);
RemoteConfigObject<float> Cooldown("rouletteCooldown", COOLDOWN);
RemoteConfigObject<int> MaxSpins("rouletteMaxSpins", MAX_SPINS);
// The default text comes out as "true" or "false", the two words that the bool parser accepts.
RemoteConfigObject<bool> HasFreeSpin("rouletteHasFreeSpin", HAS_FREE_SPIN);
// Null until a remote record parses; RouletteVariant and the other numbers here have defaults and
// are refreshed independently of it.
RemoteConfigObject<BoostRouletteSettingsVariant> RouletteSettings("rouletteSettings");
RemoteConfigObject<float> BadgeAnimationCooldown("rouletteBadgeAnimationCooldown", BADGE_ANIMATION_COOLDOWN);
RemoteConfigObject<float> BadgeInitialCooldown("rouletteBadgeInitialCooldown", BADGE_INITIAL_COOLDOWN);
RemoteConfigObject<float> BadgeExpandedDuration("rouletteBadgeExpandedDuration", BADGE_EXPANDED_DURATION);
} // namespace BoostRoulette

namespace Minigame {
using namespace Settings::MinigameSettings;
RemoteConfigObject<int> MinimumStarCreditsReward("miniGameMinimumStarCreditsReward", MINIMUM_STAR_CREDITS_REWARD);
RemoteConfigObject<int> StarCreditsReward("miniGameStarCreditsReward", STAR_CREDITS_REWARD);
// Each number is taken on its own. Nothing here compares this one with MaximumButtons, so their
// order depends on the values supplied.
RemoteConfigObject<int> MinimumButtons("miniGameMinimumButtons", MINIMUM_BUTTONS);
RemoteConfigObject<int> MaximumButtons("miniGameMaxButtons", MAXIMUM_BUTTONS);
RemoteConfigObject<int> TutorialButtons("miniGameTutorialButtons", TUTORIAL_BUTTONS);
} // namespace Minigame

namespace Review {
using namespace Settings::ReviewSettings;
RemoteConfigObject<int> MaximumAskForReviewTimes("askReviewMaxRequestTimes", MAXIMUM_ASK_FOR_REVIEW_TIMES);
RemoteConfigObject<int> AskAfterLaunches("askReviewAfterLaunches", ASK_AFTER_LAUNCHES);
} // namespace Review

namespace GameBalance {
// RemoteConfigManager dereferences this record and the next without a check, so both need a
// default text that parses. Dropping NoEntries would make Value() null until a remote text
// arrives.
RemoteConfigObject<BalanceOverrideRemoteConfig> RemoteOverrideBalance("balanceOverrideV2", NoEntries);
RemoteConfigObject<GameBalanceRemoteConfigJson> RemoteBalance("gameBalanceV2", NoEntries);
RemoteConfigObject<bool> SkipPayload("skipPayload", false);
} // namespace GameBalance

namespace IAP {
// The default is written with its full path because the variable has the same name and would hide
// it.
RemoteConfigObject<IAPDisableList> DisableShopItems("disableShopItems", Settings::IAPSettings::DisableShopItems);
// The leading :: picks the global struct; inside this namespace the plain name means the variable.
RemoteConfigObject<::CurrencyExchangeSettings> CurrencyExchangeSettings("currencyExchangeSettings");
} // namespace IAP

namespace Ads {
using namespace Settings::AdSettings;
RemoteConfigObject<bool> WaitForAd("waitForAd", WAIT_FOR_AD);
} // namespace Ads

namespace Offers {
using namespace Settings::OffersSettings;
RemoteConfigObject<int> ValuePackCooldown("valuePackCooldown", VALUE_PACK_COOLDOWN);
RemoteConfigObject<int> RegionPackCooldown("regionPackCooldown", REGION_PACK_COOLDOWN);
RemoteConfigObject<BundleDefinitionList> BundleDefinitionOverride("bundleDefinitionOverride");
RemoteConfigObject<RegionBundleDefinitionList> RegionBundleDefinitionOverride("regionBundleDefinitionOverride");
} // namespace Offers

namespace Offers::PiggyBank {
using namespace Settings::OffersSettings::PiggyBank;
// The using line above names the nested settings, so COOLDOWN here is the offer's own and not one
// from the top-level piggy bank settings.
RemoteConfigObject<int> Cooldown("piggyOfferCooldown", COOLDOWN);
RemoteConfigObject<int> RewardThreshold("piggyOfferRewardThreshold", REWARD_THRESHOLD);
} // namespace Offers::PiggyBank

namespace Offers::IncomeBoost {
using namespace Settings::OffersSettings::IncomeBoost;
RemoteConfigObject<float> OfferDuration("incomeBoostOfferDuration", OFFER_DURATION);
RemoteConfigObject<IncomeBoostOfferSettings> OfferSettings("incomeBoostOfferSettings");
} // namespace Offers::IncomeBoost

namespace DropTables::SuperWorker {
using namespace Settings::DropTableSettings::SuperWorker;
RemoteConfigObject<float> GrowthRatioPerStep("superWorkerDropTableGrowthRatioPerStep", GROWTH_RATIO_PER_STEP);
// Parsed as an int, unlike the ratio above, so the two go through different ParseString overloads.
RemoteConfigObject<int> MaxAbsoluteGrowthPerStep("superWorkerDropTableMaxAbsoluteGrowthPerStep",
                                                 MAX_ABSOLUTE_GROWTH_PER_STEP);
} // namespace DropTables::SuperWorker

} // namespace RemoteSettings
