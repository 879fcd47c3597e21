#pragma once

#include "foundation/Number.h"
#include "gamedata/ids/TutorialStepId.h"

#include <glm/vec2.hpp>

#include <array>
#include <string_view>

/// The game's fixed tuning values, by feature. Times are in seconds, and counts of rockets are totals launched.
///
/// Many are only the defaults of remote values: where RemoteSettings has a value of the same meaning, read that one.
namespace Settings {

inline constexpr int MINUTES_TO_SECONDS = 60;
inline constexpr int HOURS_TO_SECONDS = 60 * MINUTES_TO_SECONDS;
inline constexpr int DAYS_TO_SECONDS = 24 * HOURS_TO_SECONDS;

namespace IdleRewardSettings {
inline constexpr int ROCKETS_REQUIRED_TO_ENABLE_FEATURE = 3;
inline constexpr float IDLE_REWARD_MULTIPLIER = 3;
inline constexpr float IDLE_REWARD_FREQUENCY = 180;
inline constexpr float IDLE_REWARD_CAP = 7 * DAYS_TO_SECONDS;
/// The shortest absence that counts.
inline constexpr float MINIMUM_RESUME_TIME = 10;
inline constexpr float IDLE_REWARD_RATIO = 0.2f;
inline constexpr int CURRENCY_COST = 20;
inline constexpr float CURRENCY_MULTIPLIER = 6;
inline constexpr int DEFAULT_VARIANT = 0;
} // namespace IdleRewardSettings

namespace BoostRouletteSettings {
inline constexpr int DEFAULT_VARIANT = 0;
inline constexpr int COOLDOWN = 4 * HOURS_TO_SECONDS;
inline constexpr int MAX_SPINS = 4;
inline constexpr bool HAS_FREE_SPIN = false;
inline constexpr float BADGE_ANIMATION_COOLDOWN = 15;
inline constexpr float BADGE_INITIAL_COOLDOWN = 10;
inline constexpr float BADGE_EXPANDED_DURATION = 5;
} // namespace BoostRouletteSettings

namespace RandomRewardsSettings {
inline constexpr TutorialStepId FEATURE_REQUIREMENT = TutorialStepId::NewPlatformTutorialStep;
inline constexpr float START_DELAY = 20;
inline constexpr float INTERACTION_DURATION = 15;
inline constexpr float COOLDOWN = 35;
inline constexpr float FREE_COLLECT_COUNT = 1;
inline constexpr float POPUP_AUTO_CLOSE_TIMER = 15;
inline constexpr float PRIZE_MULTIPLIER = 1;
inline constexpr float LAIKA_MULTIPLIER = 1;
inline constexpr float FREE_CHANCE = 0;
inline constexpr bool AUTO_CLOSE_FREE_REWARD = false;
} // namespace RandomRewardsSettings

namespace AdSettings {
inline constexpr bool WAIT_FOR_AD = false;
} // namespace AdSettings

namespace InstantBoostSettings {
inline constexpr TutorialStepId FEATURE_REQUIREMENT = TutorialStepId::UseBattery;
inline constexpr float START_DELAY = 30;
inline constexpr float INTERACTION_DURATION = 20;
inline constexpr float AD_WATCHED_COOLDOWN = 120;
inline constexpr float COOLDOWN = 45;
inline constexpr float REWARD_MULTIPLIER = 25;
inline constexpr float REWARD_DURATION = 60;
} // namespace InstantBoostSettings

namespace SuperWorkerSettings {
/// Paid for each leader card beyond those that the highest level needs.
inline constexpr int HARD_CURRENCY_PER_EXCEEDING_CARD = 5;
} // namespace SuperWorkerSettings

namespace SuperWorkerSettings::TriviaSettings {
inline constexpr float IDLE_TIME = 40;
inline constexpr float MAX_LONG_TEXT_TIME = 15;
inline constexpr float MAX_SHORT_TEXT_TIME = 30;
} // namespace SuperWorkerSettings::TriviaSettings

namespace GameBalanceSettings {
/// The share of the build goal from which a mission is in its fuel phase.
inline constexpr float FUEL_START = 2.0f / 3.0f;
} // namespace GameBalanceSettings

namespace WorkerSettings {
inline constexpr int ENGINEER_MAX_LEVEL = 1000;
inline constexpr int DELIVERER_MAX_LEVEL = 1000;
inline constexpr int ELEVATOR_MAX_LEVEL = 1000;
/// The milestone levels, at which an upgrade pays hard currency.
inline constexpr std::array ENGINEER_BOOSTS{25, 50, 100, 200, 300, 400, 500, 600, 800, 1000};
inline constexpr std::array DELIVERER_BOOSTS{25, 50, 100, 200, 300, 400, 600, 800, 1000};
inline constexpr std::array ELEVATOR_BOOSTS{25, 50, 100, 200, 300, 400, 600, 800, 1000};
inline constexpr float MINIMUM_DISTANCE_FROM_BENCH = 1.5f;
inline constexpr int DROP_ITEM_ROCKETS_TO_UNLOCK = 1;
/// The elevator leaves at most this many times a floor's total capacity there.
inline constexpr float ELEVATOR_CAPACITY_MULTIPLIER = 2.1f;
} // namespace WorkerSettings

namespace WorkerBoostSettings {
inline constexpr float COIN_GENERATION_INTERVAL = 5;
inline constexpr float SUPER_DROP_SCALE = 1.5f;
inline constexpr float SUPER_DROP_PROBABILITY = 0.8f;
inline constexpr float SUPER_DROP_FUEL_PROBABILITY = 0.8f;
} // namespace WorkerBoostSettings

namespace DropItemSettings {
/// The range from which a dropped item's prize multiplier is drawn.
inline constexpr glm::vec2 PRIZE_MULTIPLIER{0.6f, 1.2f};
inline constexpr float HARD_CURRENCY_PROBABILITY = 0.02f;
inline constexpr float PROBABILITY = 0.4f;
inline constexpr float FIRST_TRIP_PROBABILITY = 0.75f;
inline constexpr float LIFETIME = 6;
inline constexpr float ITEM_SCALE = 1;
} // namespace DropItemSettings

namespace UpgradeWorkArea {
inline constexpr int ROCKETS_TO_UNLOCK_BOTTLENECK = 1;
/// How many affordable levels each picture of the upgrade indicator stands for.
inline constexpr std::array MIN_UPGRADES_PER_INDICATOR{1, 10, 50};
} // namespace UpgradeWorkArea

namespace PiggyBankSettings {
inline constexpr int MINIMUM_REWARD = 600;
inline constexpr float REWARD_RATIO = 0.2f;
} // namespace PiggyBankSettings

namespace AdCurrencySettings {
inline constexpr int CURRENCY_EARN_PER_AD = 5;
} // namespace AdCurrencySettings

namespace ResearchCenterSettings {
inline constexpr int NOTIFICATION_COOLDOWN = 20;
inline constexpr int NOTIFICATION_MIN_ACTIVE_TIME = 10;
} // namespace ResearchCenterSettings

namespace PlayerMissionsSettings {
inline constexpr int ROCKETS_TO_UNLOCK = 3;
inline constexpr int MAX_MISSIONS = 3;
inline constexpr int REPLACE_COST = 10;
inline constexpr int MISSIONS_TO_REWARD = 10;
} // namespace PlayerMissionsSettings

namespace NotificationSettings {
inline constexpr float MINIMUM_TIME_SECONDS = 3600;
inline constexpr float INTERVAL_TIME_SECONDS = 900;
inline constexpr int START_HOUR = 8;
inline constexpr int END_HOUR = 22;
inline constexpr int ROCKETS_TO_ASK_FOR_PERMISSION_IOS = 1;
} // namespace NotificationSettings

namespace ObjectiveUISettings {
inline constexpr int BOUNCE_UNTIL_ROCKETS_LAUNCHED = 15;
} // namespace ObjectiveUISettings

namespace IncomeBoostSettings {
inline constexpr float MAX_BOOST_TIME = 8 * HOURS_TO_SECONDS;
inline constexpr float RESPIN_TIME_REWARD = 30 * MINUTES_TO_SECONDS;
inline constexpr float MINIMUM_DURATION = 2 * HOURS_TO_SECONDS;
} // namespace IncomeBoostSettings

namespace MinigameSettings {
inline constexpr int MINIMUM_STAR_CREDITS_REWARD = 2;
inline constexpr int STAR_CREDITS_REWARD = 2;
inline constexpr int MINIMUM_BUTTONS = 3;
inline constexpr int MAXIMUM_BUTTONS = 5;
inline constexpr int TUTORIAL_BUTTONS = 3;
inline constexpr int SKIP_BUTTON_ROCKETS_LAUNCHED = 1;
} // namespace MinigameSettings

namespace LaunchRewards {
/// The chest of a launch goes by the remainder of its number in this cycle.
inline constexpr int REWARD_CYCLE = 10;
inline constexpr std::array SMALL_LAUNCH_REWARD{1, 2, 3, 4, 6, 7, 8, 9};
inline constexpr std::array MEDIUM_LAUNCH_REWARD{5};
inline constexpr std::array BIG_LAUNCH_REWARD{0};
} // namespace LaunchRewards

namespace ReviewSettings {
inline constexpr int MAXIMUM_ASK_FOR_REVIEW_TIMES = 4;
inline constexpr int ASK_AFTER_LAUNCHES = 5;
inline constexpr int ASK_ON_DAILY_REWARD_DAY = 7;
} // namespace ReviewSettings

namespace TutorialSettings {
inline constexpr int LAUNCH_ROCKET_STEP_ROCKETS_LAUNCHED = 0;
inline constexpr int LOCAL_BATTERY_STEP_ROCKETS_LAUNCHED = 1;
inline constexpr int UNLOCK_NEW_FLOOR_REMINDER_ROCKETS_LAUNCHED = 1;
inline constexpr int INCOME_BOOST_STEP_ROCKETS_LAUNCHED = 1;
inline constexpr int INCOME_BOOST_STEP_VARIANT_ROCKETS_LAUNCHED = 2;
inline constexpr int ONE_MORE_ROCKET_STEP_ROCKETS_LAUNCHED = 2;
inline constexpr int RESEARCH_CENTER_ROCKETS_TO_UNLOCK = 2;
inline constexpr int LEADER_OBTAINED_ROCKETS_LAUNCHED = 1;
inline constexpr int LEADER_UNLOCKED_ROCKETS_LAUNCHED = 2;
inline constexpr int NEW_HANGAR_STEP_ROCKETS_LAUNCHED = 3;
inline constexpr int UNLOCK_MISSION_CENTER_ROCKETS_LAUNCHED = 3;
inline constexpr Number DELIVERER_FLOOR_COST{100};
inline constexpr Number ELEVATOR_FLOOR_COST{100};
inline constexpr Number PLATFORM_FLOOR_COST{100};
inline constexpr float UNLOCK_NEW_FLOOR_REMINDER_TRIGGER_RATIO = 0.2f;
inline constexpr int BUY_PAYLOAD_UPGRADE_TH_COOLDOWN = 5;
inline constexpr float BUY_PAYLOAD_OBJECTIVE_TRIGGER_RATIO = 0.5f;
inline constexpr int BUY_WORK_AREA_WORK_CYCLE_COUNT = 2;
/// A TutorialRemoteSettingsList that changes no step.
inline constexpr const char* TUTORIAL_SETTINGS = R"({"entries":[]})";
} // namespace TutorialSettings

namespace DropTableSettings::SuperWorker {
inline constexpr float GROWTH_RATIO_PER_STEP = 0.1f;
inline constexpr int MAX_ABSOLUTE_GROWTH_PER_STEP = 5;
} // namespace DropTableSettings::SuperWorker

namespace OffersSettings {
inline constexpr int VALUE_PACK_COOLDOWN = DAYS_TO_SECONDS;
inline constexpr int REGION_PACK_COOLDOWN = DAYS_TO_SECONDS;
inline constexpr int ROCKETS_TO_UNLOCK = 4;
} // namespace OffersSettings

namespace OffersSettings::PiggyBank {
inline constexpr int COOLDOWN = 3 * DAYS_TO_SECONDS;
inline constexpr int REWARD_THRESHOLD = 1000;
} // namespace OffersSettings::PiggyBank

namespace OffersSettings::IncomeBoost {
inline constexpr int AVOID_DUPLICATE_HISTORY_SIZE = 2;
inline constexpr float OFFER_DURATION = DAYS_TO_SECONDS;
} // namespace OffersSettings::IncomeBoost

namespace IAPSettings {
/// An IAPDisableList that hides nothing.
inline constexpr const char* DisableShopItems = R"({"entries":[]})";
} // namespace IAPSettings

namespace EndGameUISettings {
inline constexpr int NEXT_ITEM_MAX_DELAY = 3;
} // namespace EndGameUISettings

namespace FirebaseSettings {
inline constexpr float CLOUD_UPLOAD_COOLDOWN = 300;
inline constexpr float SOCIAL_UPLOAD_COOLDOWN = 600;
inline constexpr float SOCIAL_DOWNLOAD_COOLDOWN = 1200;
inline constexpr float SOCIAL_CACHE_MAX_AGE = 10 * DAYS_TO_SECONDS;
} // namespace FirebaseSettings

namespace AskForCloudSaveSettings {
inline constexpr int REQUIRED_ROCKETS = 7;
} // namespace AskForCloudSaveSettings

namespace AnalyticsSettings {
/// The totals of launches and of videos that are reported as milestones.
inline constexpr std::array ANALYTICS_ROCKETS{5, 10, 15, 20, 30, 40, 50};
inline constexpr std::array ADS_WATCHED{5, 10, 15, 20, 30, 50};
} // namespace AnalyticsSettings

namespace SupportSettings {
/// Where players reach the studio.
inline constexpr std::string_view EMAIL = "support@example.com";
inline constexpr std::string_view PRIVACY_POLICY_PAGE = "https://example.com/novaquill/privacy";
inline constexpr std::string_view TERMS_PAGE = "https://example.com/novaquill/terms";
} // namespace SupportSettings

} // namespace Settings
