#include "persistence/SaveRepair.h"

#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/ItemInstance.h"
#include "leaders/SkillUpgradeInfo.h"
#include "leaders/SuperWorkerCatalog.h"
#include "persistence/GameSaveModel.h"

namespace {

/// For what grows by one at a time, and for what grows by amounts. Both lie beyond a lifetime of play.
constexpr int MaxCount = 1'000'000;
constexpr int MaxAmount = 1'000'000'000;
/// For levels whose tables are walked from the start.
constexpr int MaxHangarLevel = 100'000;
constexpr int MaxArtifactLevel = 10'000;

void Bound(int maximum, std::initializer_list<std::reference_wrapper<int>> values) {
    for (int& value : values) {
        value = std::clamp(value, 0, maximum);
    }
}

void BoundWallet(BaseCurrencyModel<int>& wallet) {
    Bound(MaxAmount, {wallet.current, wallet.totalEarned});
}

void BoundResearches(SavedResearches& researches) {
    for (ActiveResearchModel& research : researches) {
        Bound(MaxCount, {research.currentResearchAmount});
    }
}

void BoundPlayer(PlayerModel& player) {
    BoundWallet(player.hardCurrency);
    BoundWallet(player.adCurrency);
    BoundWallet(player.skillCurrency);
    BoundWallet(player.piggyBank);
    std::ranges::for_each(player.artifactResources.walletModels, BoundWallet);
    Bound(MaxCount, {player.currentAdCurrency, player.missions.completedMissionCount, player.rewards.dailyRewardIndex});
    player.rewards.launchRocketRewardIndex = std::clamp(player.rewards.launchRocketRewardIndex, -1, MaxCount);
    Bound(MaxAmount, {player.currentHardCurrency, player.piggyBank.currentReward});
    for (const std::shared_ptr<ItemInstance>& item : player.inventory.inventory) {
        item->remainingUses = std::min<std::uint32_t>(item->remainingUses, MaxCount);
    }
}

void BoundStatistics(AnalyticsModel& statistics) {
    Bound(MaxCount, {statistics.totalAdsWatched, statistics.timesRequestedReview, statistics.itemsBought,
                     statistics.iapBought, statistics.totalMysteryBatteryPurchases});
    Bound(MaxAmount, {statistics.cratesEarned, statistics.superWorkerCardsObtained, statistics.researchesBought,
                      statistics.workstationLevelSum, statistics.minigameSuccessInteractions,
                      statistics.minigameFailureInteractions, statistics.dropItemsCollected});
    for (std::int64_t* seconds : {&statistics.totalTimePlayed, &statistics.sessionTimePlayed}) {
        *seconds = std::clamp<std::int64_t>(*seconds, 0, MaxAmount);
    }
}

void BoundHangar(GameInfoModel& hangar) {
    if (hangar.HasVisitedHangar()) {
        hangar.level = std::clamp(hangar.level, GameInfoModel::MinimumLevel, MaxHangarLevel);
    }
    if (hangar.floors.size() > GameInfoModel::MaximumFloors) {
        hangar.floors.resize(GameInfoModel::MaximumFloors);
    }
    const auto boundLevel = [](Floor& area) { area.level = std::clamp(area.level, 1, MaxCount); };
    boundLevel(hangar.elevator);
    boundLevel(hangar.deliver);
    std::ranges::for_each(hangar.floors, boundLevel);
    BoundResearches(hangar.hangarResearches.researches);
}

/// A save may name no hangar at all (the tutorial's greeting takes the first one away for a while), one that this
/// version does not have, or a current one that is not available. The game still has to open somewhere.
void RepairAvailableHangars(GameSessionModel& session) {
    std::set<HangarId> seen;
    std::erase_if(session.availableHangars, [&seen](HangarId hangar) {
        return !BalanceDatabase::GenerateDefault().GetHangarBalance(hangar) || !seen.insert(hangar).second;
    });
    if (session.availableHangars.empty()) {
        session.availableHangars.push_back(HangarId::FirstHangar);
    }
    if (std::ranges::count(session.availableHangars, session.currentHangar) == 0) {
        session.currentHangar = session.availableHangars.front();
    }
}

void NumberFloors(GameInfoModel& hangar) {
    for (int number = 0; Floor & floor : hangar.floors) {
        floor.floorNumber = number++;
    }
}

/// Without the skills that the leader does not have, and none trained beyond its table.
SkillUpgradeInfoList KnownSkills(const SkillUpgradeInfoList& saved, const SuperWorkerBalance& balance) {
    SkillUpgradeInfoList known;
    for (const SkillUpgradeInfo& skill : saved.AllSkills()) {
        const auto ability = std::ranges::find(balance.Actives(), skill.Id(), &ActiveAbilityInfo::Id);
        if (ability != balance.Actives().end() && !known.GetById(skill.Id())) {
            const int highest = static_cast<int>(ability->AllUpgradeBonuses().size()) - 1;
            known.Upgrade(skill.Id(), std::clamp(skill.UpgradeCount(), 0, highest));
        }
    }
    return known;
}

void RepairLeader(SuperWorkerItemReference leader, const std::vector<HangarId>& availableHangars) {
    const SuperWorkerBalance* balance = BalanceDatabase::GenerateDefault().GetSuperWorkerBalance(leader.Id(), 0);
    if (!balance || leader.IsDefault()) {
        return;
    }
    if (const int level = std::clamp(leader.Level(), 0, balance->MaxLevel()); level != leader.Level()) {
        leader.SetLevel(level);
    }
    if (const HangarId hangar = leader.CurrentHangar();
        hangar != HangarId::Invalid && std::ranges::count(availableHangars, hangar) == 0) {
        leader.SetCurrentHangar(HangarId::Invalid);
    }
    if (const std::shared_ptr<SkillUpgradeInfoList> skills = leader.ActiveSkills()) {
        *skills = KnownSkills(*skills, *balance);
    }
}

} // namespace

void SaveRepair::BoundCounts(GameSaveModel& save) {
    GameSessionModel& session = save.gameSessionModel;
    Bound(MaxCount, {session.totalRocketsLaunched, session.instantBoost.totalInteractionCount});
    for (ArtifactResourceProgressModel& progress : session.artifactResourceProgressModel.resources) {
        Bound(MaxArtifactLevel, {progress.upgradeCount});
    }
    BoundResearches(session.globalResearchModel.researches);
    BoundPlayer(save.playerModel);
    BoundStatistics(save.analyticsModel);
    std::ranges::for_each(save.GameInfoModels(), BoundHangar);
}

void SaveRepair::Repair(GameSaveModel& save) {
    BoundCounts(save);
    RepairAvailableHangars(save.gameSessionModel);
    std::ranges::for_each(save.GameInfoModels(), NumberFloors);
    for (const std::shared_ptr<ItemInstance>& item : save.playerModel.inventory.inventory) {
        if (item->itemClass == SuperWorkerCatalog::ItemClass) {
            RepairLeader(SuperWorkerItemReference(item), save.gameSessionModel.availableHangars);
        }
    }
}
