/*
 * Adds the options for currencies, missions, loot boxes, boosts, offers and daily rewards. Each
 * entry looks up the session and its managers when it is used, because the list outlives reloads.
 * Wallets and the reward index are values that can be typed in, while the rest are buttons.
 * GetMoney is a button that takes its size from the parameter MoneyPower, which has to be set
 * first, as it starts at 0.
 */
#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/instant/InstantBoostManager.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "challenges/missions/DailyMissionManager.h"
#include "debug/DebugOptions.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "inventory/opening/LootBoxManager.h"
#include "production/Player.h"
#include "rewards/Rewards.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "rewards/random/RandomRewardManager.h"
#include "store/ads/AdSource.h"
#include "store/offers/OffersManager.h"

namespace {

GameSession& Session() {
    return *GameSession::Current();
}

// Worked out at each call, so a button uses the day before its press and not the day before the
// list was built.
Engine::DateTime Yesterday() {
    return Engine::DateTime::UtcNow().AddDays(-1);
}

// The sign of the power chooses the direction: 6 earns the amount Number(1, 6), and -6 takes the
// same amount away.
void GetMoney(int power) {
    SoftCurrencyManager& wallet = Session().Player().SoftCurrencyWallet();
    // Widened to 64 bits before std::abs, since the lowest int has no positive counterpart in 32
    // bits.
    const Number amount(1, std::abs(std::int64_t{power}));
    if (power >= 0) {
        wallet.Earn(amount, CurrencyEarnSource::Hack);
    } else {
        // Takes at most what the wallet holds, so a large negative power empties it.
        wallet.SpendSilent(std::min(amount, wallet.Current()));
    }
}

/// Writing goes through spending and earning, so that counters and trackers follow.
template <class FindWallet, class Source = CurrencyEarnSource>
void AddWallet(DebugOptions& options, std::string name, FindWallet findWallet, Source source = Source::Other) {
    // std::invoke lets findWallet be either a member function of Player or a lambda that takes the
    // player, as the resource wallets need.
    options.AddGameValue(
        std::move(name), [findWallet] { return std::invoke(findWallet, Session().Player()).Current(); },
        [findWallet, source](int amount) {
            auto& wallet = std::invoke(findWallet, Session().Player());
            // The typed number is the balance wanted, not a change. With 120 in the wallet, 50
            // spends 70 and 200 earns 80; -5 counts as 0 and spends all 120.
            if (const int difference = std::max(amount, 0) - wallet.Current(); difference < 0) {
                wallet.Spend(-difference);
            } else {
                wallet.Earn(difference, source);
            }
        });
}

void AddWalletOptions(DebugOptions& options) {
    const int& moneyPower = options.AddParameter("MoneyPower");
    // Captures a reference to the stored parameter, so the press uses the value typed last. A copy
    // would keep the 0 it had when the list was built.
    options.AddButton("GetMoney", [&moneyPower] { GetMoney(moneyPower); });
    AddWallet(options, "HardCurrency", &Player::HardCurrencyWallet);
    AddWallet(options, "AdCurrency", &Player::AdCurrencyWallet, AdSource::Other);
    AddWallet(options, "SkillCurrency", &Player::SkillCurrencyWallet);
    for (const auto& [resource, name] : Engine::EnumEntries<ArtifactResource>()) {
        // The wallet is found through the player at each use; only the resource is kept in the
        // lambda.
        AddWallet(options, std::string(name), [resource](Player& player) -> ArtifactResourceWallet& {
            return player.ArtifactResourcesWallets().GetWallet(resource);
        });
    }
}

void CompleteMission(std::size_t position) {
    const PlayerMissions::Missions& missions = PlayerMissions::Current().DailyMissions();
    // With fewer missions than buttons, the spare buttons do nothing.
    if (position < missions.size()) {
        DefinedDailyMission& mission = *missions[position];
        mission.UpdateObjective(mission.objective);
        // Comes after UpdateObjective, because the message reads mission.progress and must carry
        // what that call left there.
        Session().DailyMissionManager().HandleProgressUpdate(
            {mission.missionInstanceId, mission.missionId, 0, mission.progress, mission.objective});
    }
}

void AddMissionOptions(DebugOptions& options) {
    for (std::size_t position = 0; const std::string_view ordinal : {"First", "Second", "Third"}) {
        // The position is copied into each button before it is raised, so "Second" keeps 1. A
        // capture by reference would outlive the loop's variable.
        options.AddButton(fmt::format("Complete{}Mission", ordinal), [position] { CompleteMission(position); });
        ++position;
    }
    options.AddButton("ResetCooldowns", [] { PlayerMissions::Current().ClearCooldowns(); });
    options.AddButton("ResetFreeMissionReplace",
                      [] { PlayerMissions::Current().SetDailyMissionFreeReplaceDate(Yesterday()); });
}

void AddLootBoxOptions(DebugOptions& options) {
    const auto add = [&options](std::string name, std::string_view id, bool showsOpening = false) {
        // The id is captured as a view and not as a string, so the text behind it must live as
        // long as the list. The constants of the catalogue are passed here.
        options.AddButton(std::move(name), [id, showsOpening] {
            const LootBox box = LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(id);
            // The box is generated into the inventory in both cases; the flag only chooses whether
            // LootBoxManager or the box itself opens it.
            if (showsOpening) {
                LootBoxManager::OpenLootBox(box);
            } else {
                box.OpenLootBox();
            }
        });
    };
    add("CommonLootBox", LootBoxCatalog::Common00LootBox);
    add("RareLootBox", LootBoxCatalog::Rare00LootBox);
    add("Epic0LootBox", LootBoxCatalog::Epic00LootBox);
    add("Epic1LootBox", LootBoxCatalog::Epic01LootBox);
    add("Launch01LootBox", LootBoxCatalog::LaunchRocketLootBox01, true);
    add("TutorialChest3", LootBoxCatalog::TutorialLootBox03);
}

void AddDailyRewardOptions(DebugOptions& options) {
    // Fetches the rewards anew at each call. The lambda captures nothing, so the buttons can keep
    // copies of it after this function ends.
    const auto rewards = []() -> Rewards& { return Session().Player().Rewards(); };
    options.AddButton("ResetDailyRewards", [rewards] {
        rewards().SetCurrentDailyRewardIndex(0);
        rewards().SetNextDailyRewardTime(Yesterday());
    });
    // Moves only the time and leaves the index alone, whereas the reset above also goes back to
    // index 0.
    options.AddButton("AdvanceDailyRewards", [rewards] { rewards().SetNextDailyRewardTime(Yesterday()); });
    options.AddGameValue(
        "DailyRewardIndex", [rewards] { return rewards().CurrentDailyRewardIndex(); },
        [rewards](int index) {
            const auto rows = static_cast<int>(DailyRewardDatabase::Instance().DailyRewards().size());
            // Keeps the index on a row of the table: with 7 rows, 10 becomes 6 and -3 becomes 0.
            rewards().SetCurrentDailyRewardIndex(std::clamp(index, 0, rows - 1));
        });
}

} // namespace

void AddPrizeOptions(DebugOptions& options) {
    AddWalletOptions(options);
    AddMissionOptions(options);
    options.AddButton("SpawnUfo", [] { Session().RandomRewardManager()->ForceSpawn(RandomRewardActorType::UFO); });
    options.AddButton("SpawnCrane", [] { Session().RandomRewardManager()->ForceSpawn(RandomRewardActorType::Crane); });
    options.AddButton("SpawnLaika", [] { Session().InstantBoostManager()->ForceVisit(); });
    AddLootBoxOptions(options);
    options.AddButton("ClearBoosts", [] { Session().IncomeBoostManager().ClearAllBoosts(); });
    options.AddButton("ResetOffers", [] { Session().OffersManager().ResetOffers(); });
    AddDailyRewardOptions(options);
}
