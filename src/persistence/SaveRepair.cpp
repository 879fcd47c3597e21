#include "persistence/SaveRepair.h"

#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/ItemInstance.h"
#include "leaders/SkillUpgradeInfo.h"
#include "leaders/SuperWorkerCatalog.h"
#include "missions/MissionBuilder.h"
#include "persistence/GameSaveModel.h"

#include <cmath>
#include <limits>
#include <set>

namespace {

/// For what grows by one at a time, and for what grows by amounts. Both lie beyond a lifetime of play.
constexpr int MaxCount = 1'000'000;
constexpr int MaxAmount = 1'000'000'000;
/// For a running boost, which the game gives at a few times the income, for hours at most. One far beyond either is
/// damaged, and would pay what no boost can.
constexpr double MaxBoostMultiplier = 1000;
constexpr double MaxBoostDuration = 30 * 24 * 3600;
/// For levels whose tables are walked from the start.
constexpr int MaxHangarLevel = 100'000;
constexpr int MaxArtifactLevel = 10'000;

/// Brings the values of one record into their bounds, and logs each value that it changes, under its keys in the save.
class Bounds {
public:
    explicit Bounds(std::string newPlace) : place(std::move(newPlace)) {}

    /// The bounds of a record within this one.
    Bounds operator/(std::string_view key) const { return Bounds(fmt::format("{}.{}", place, key)); }

    template <std::integral T>
    void operator()(std::string_view key, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most) const {
        Set(key, value, std::clamp(value, least, most));
    }

    /// Spans of time, which are never endless or no number.
    void operator()(std::string_view key, double& value, double least) const {
        Set(key, value, std::isfinite(value) ? std::max(value, least) : least);
    }

    /// Amounts of coins and of loads, which have no upper bound but can be neither negative nor endless.
    void operator()(std::string_view key, Number& value) const {
        if (!std::isfinite(value.DecimalValue()) || value < Number::Zero) {
            Set(key, value, Number::Zero);
        }
    }

    template <class Record>
    void Wallet(std::string_view key, Record& wallet) const {
        const Bounds bounds = *this / key;
        if constexpr (std::same_as<decltype(wallet.current), Number>) {
            bounds("totalEarned", wallet.totalEarned);
            bounds("current", wallet.current);
        } else {
            bounds("totalEarned", wallet.totalEarned, 0, MaxAmount);
            bounds("current", wallet.current, 0, MaxAmount);
        }
    }

private:
    template <class T>
    void Set(std::string_view key, T& value, const T& repaired) const {
        if (!(value == repaired)) {
            Engine::Log::Warning("The save's {}.{} was {}, which cannot be, so it is {} now", place, key, value,
                                 repaired);
            value = repaired;
        }
    }

    std::string place;
};

void BoundResearches(const Bounds& bounds, SavedResearches& researches) {
    for (ActiveResearchModel& research : researches) {
        (bounds / Engine::EnumName(research.researchId))("currentResearchAmount", research.currentResearchAmount, 0,
                                                         MaxCount);
    }
}

void BoundPlayer(const Bounds& player, PlayerModel& model) {
    player.Wallet("HardCurrency", model.hardCurrency);
    player.Wallet("SoftCurrency", model.softCurrency);
    player.Wallet("AdCurrency", model.adCurrency);
    player.Wallet("SkillCurrency", model.skillCurrency);
    player.Wallet("PiggyBank", model.piggyBank);
    for (ArtifactResourcesWalletModel& wallet : model.artifactResources.walletModels) {
        (player / "ArtifactResources").Wallet(Engine::EnumName(wallet.resource), wallet);
    }
    player("CurrentAdCurrency", model.currentAdCurrency, 0, MaxCount);
    player("CurrentHardCurrency", model.currentHardCurrency, 0, MaxAmount);
    (player / "Missions")("completedMissionCount", model.missions.completedMissionCount, 0, MaxCount);
    (player / "Rewards")("dailyRewardIndex", model.rewards.dailyRewardIndex, 0, MaxCount);
    (player / "Rewards")("launchRocketRewardIndex", model.rewards.launchRocketRewardIndex, -1, MaxCount);
    (player / "PiggyBank")("currentReward", model.piggyBank.currentReward, 0, MaxAmount);
    for (const std::shared_ptr<ItemInstance>& item : model.inventory.inventory) {
        (player / "Inventory" / item->itemInstanceId)("RemainingUses", item->remainingUses, 0u, MaxCount);
    }
}

void BoundStatistics(const Bounds& statistics, AnalyticsModel& model) {
    for (const auto& [key, count] : {std::pair{"TotalAdsWatched", &model.totalAdsWatched},
                                     {"TimesRequestedReview", &model.timesRequestedReview},
                                     {"ItemsBought", &model.itemsBought},
                                     {"IAPBought", &model.iapBought},
                                     {"TotalMysteryBatteryPurchases", &model.totalMysteryBatteryPurchases}}) {
        statistics(key, *count, 0, MaxCount);
    }
    for (const auto& [key, amount] : {std::pair{"CratesEarned", &model.cratesEarned},
                                      {"SuperWorkerCardsObtained", &model.superWorkerCardsObtained},
                                      {"ResearchesBought", &model.researchesBought},
                                      {"WorkstationLevelSum", &model.workstationLevelSum},
                                      {"MinigameSuccessInteractions", &model.minigameSuccessInteractions},
                                      {"MinigameFailureInteractions", &model.minigameFailureInteractions},
                                      {"DropItemsCollected", &model.dropItemsCollected}}) {
        statistics(key, *amount, 0, MaxAmount);
    }
    statistics("TotalTimePlayed", model.totalTimePlayed, 0, MaxAmount);
    statistics("SessionTimePlayed", model.sessionTimePlayed, 0, MaxAmount);
}

void BoundArea(const Bounds& area, Floor& floor) {
    area("Level", floor.level, 1, MaxCount);
    area("SinkWorkBenchLoad", floor.sinkWorkBenchLoad);
    area("SourceWorkBenchLoad", floor.sourceWorkBenchLoad);
}

void BoundHangar(const Bounds& save, GameInfoModel& hangar) {
    const Bounds bounds = save / hangar.hangarId.ToString();
    if (hangar.HasVisitedHangar()) {
        bounds("Level", hangar.level, GameInfoModel::MinimumLevel, MaxHangarLevel);
    }
    // A floor beyond those of the tower would be taken for the payload's, which the tower does not have.
    if (const auto built = static_cast<std::size_t>(MissionBuilder::TowerSize(hangar.level));
        hangar.floors.size() > built) {
        Engine::Log::Warning(
            "The save's {} at level {} had {} floors, of which the last {} cannot be, so they are gone",
            hangar.hangarId, hangar.level, hangar.floors.size(), hangar.floors.size() - built);
        hangar.floors.resize(built);
    }
    BoundArea(bounds / "Elevator", hangar.elevator);
    BoundArea(bounds / "Deliver", hangar.deliver);
    for (int number = 0; Floor & floor : hangar.floors) {
        BoundArea(bounds / fmt::format("Floors[{}]", number++), floor);
    }
    if (hangar.currentObjective) {
        (bounds / "CurrentObjective")("current", hangar.currentObjective->current);
    }
    if (hangar.currentRocketBuildObjective) {
        (bounds / "CurrentRocketBuildObjective")("current", hangar.currentRocketBuildObjective->current);
    }
    BoundResearches(bounds / "HangarResearches", hangar.hangarResearches.researches);
    bounds("HeldIdleReward", hangar.heldIdleReward);
    bounds("HeldIdleTime", hangar.heldIdleTime, 0);
}

/// A boost multiplies every income for as long as it runs, so one that multiplies by nothing, by less, without end or
/// by more than any boost does would spoil every amount that it touches, and one that runs for ever, or for longer than
/// any boost does, would never end. One that runs for no
/// time pays nothing; it is what is left of a stored duration that was no number.
void DropImpossibleBoosts(std::string_view key, std::vector<std::shared_ptr<IncomeBoostActivation>>& boosts) {
    std::size_t place = 0;
    std::erase_if(boosts, [key, &place](const std::shared_ptr<IncomeBoostActivation>& boost) {
        if (std::isfinite(boost->multiplier) && boost->multiplier > 0 && boost->multiplier <= MaxBoostMultiplier &&
            std::isfinite(boost->duration) && boost->duration > 0 && boost->duration <= MaxBoostDuration) {
            ++place;
            return false;
        }
        Engine::Log::Warning("The save's GameSessionModel.{}[{}] multiplied by {} for {} s, which cannot be, so the "
                             "boost {} is gone",
                             key, place++, boost->multiplier, boost->duration, boost->id);
        return true;
    });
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

/// A property that a leader reads as one type, but that the save holds as another, would stop the game as it reads the
/// leader. A whole number of the other width is taken at its value where it fits; anything else is dropped, so that it
/// reads as a new leader's does.
template <class T>
void RetypeProperty(ItemInstance& item, std::string_view key) {
    const CustomProperties::Value* value = item.customProperties.Find(key);
    if (!value || std::holds_alternative<T>(*value)) {
        return;
    }
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const std::optional<T> fitting = std::visit(
            [](const auto& held) -> std::optional<T> {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::integral<Held> && !std::same_as<Held, bool>) {
                    if (std::in_range<T>(held)) {
                        return static_cast<T>(held);
                    }
                }
                return std::nullopt;
            },
            *value);
        if (fitting) {
            Engine::Log::Warning("The save's leader {} held its {} as a number of another width, which is {} now",
                                 item.itemId, key, *fitting);
            item.customProperties.Set(key, *fitting);
            return;
        }
    }
    Engine::Log::Warning("The save's leader {} held its {} as another type, which cannot be, so it is gone",
                         item.itemId, key);
    item.customProperties.Remove(key);
}

void RetypeLeaderProperties(ItemInstance& item) {
    RetypeProperty<std::int32_t>(item, "Level");
    RetypeProperty<std::shared_ptr<SkillUpgradeInfoList>>(item, "ActiveSkills");
    RetypeProperty<HangarId>(item, "CurrentHangar");
    RetypeProperty<bool>(item, "IsNew");
    RetypeProperty<std::int64_t>(item, "BoostEndTime");
    RetypeProperty<std::int64_t>(item, "CooldownEndTime");
}

/// How many times the largest reward of today's rows a mission may pay. An earlier balance, or tables tuned since, may
/// have rolled a mission beyond today's rows, and that one is kept as it was rolled; only a damaged number lies so far
/// beyond them.
constexpr int MissionRewardHeadroom = 10;

int MostMissionReward() {
    int most = 0;
    for (const DailyMissionReward& reward : DailyMissionRewardDatabase::Instance().Collection().rewards) {
        most = std::max(most, reward.maxCredits);
    }
    return most * MissionRewardHeadroom;
}

/// A daily mission keeps what its balance rolled, also where today's row would roll less or more. Only what no
/// balance gives is bounded: a goal that is met before any work, progress past the goal, and a reward beyond any
/// row's reach, which pays what its own row can at most.
void BoundDailyMission(const Bounds& bounds, DefinedDailyMission& mission) {
    const DailyMission* row = DailyMissionDatabase::Instance().Collection().TryGetById(mission.missionId);
    if (!row) {
        return;
    }
    bounds("objective", mission.objective, 1, std::numeric_limits<int>::max());
    bounds("progress", mission.progress, 0, mission.objective);
    if (mission.hardCurrencyReward < 0 || mission.hardCurrencyReward > MostMissionReward()) {
        bounds("hardCurrencyReward", mission.hardCurrencyReward, 0, std::max(row->Reward().maxCredits, 0));
    }
}

void RepairLeader(SuperWorkerItemReference leader, const std::vector<HangarId>& availableHangars) {
    const SuperWorkerBalance* balance = BalanceDatabase::GenerateDefault().GetSuperWorkerBalance(leader.Id(), 0);
    if (!balance || leader.IsDefault()) {
        return;
    }
    if (const int level = std::clamp(leader.Level(), 0, balance->MaxLevel()); level != leader.Level()) {
        Engine::Log::Warning("The save's leader {} was at level {}, which cannot be, so it is at {} now", leader.Id(),
                             leader.Level(), level);
        leader.SetLevel(level);
    }
    if (const HangarId hangar = leader.CurrentHangar();
        hangar != HangarId::Invalid && std::ranges::count(availableHangars, hangar) == 0) {
        leader.SetCurrentHangar(HangarId::Invalid);
    } else if (hangar != HangarId::Invalid && leader.Level() == 0) {
        Engine::Log::Warning("The save's leader {} was locked but assigned to {}, which cannot be, so it is unassigned",
                             leader.Id(), hangar);
        leader.SetCurrentHangar(HangarId::Invalid);
    }
    if (const std::shared_ptr<SkillUpgradeInfoList> skills = leader.ActiveSkills()) {
        *skills = KnownSkills(*skills, *balance);
    }
}

/// A leader is unlocked by its first level, and only then can it lead a hangar. A hangar that names one still locked,
/// as a level that could not be read leaves it, has its own crew again, and the leader's cards wait for it to unlock.
void SendLockedLeadersAway(GameSaveModel& save) {
    std::set<std::string, std::less<>> locked;
    for (const std::shared_ptr<ItemInstance>& item : save.playerModel.inventory.inventory) {
        if (const SuperWorkerItemReference leader(item);
            item->itemClass == SuperWorkerCatalog::ItemClass && !leader.IsDefault() && leader.Level() == 0) {
            locked.insert(item->itemId);
        }
    }
    for (GameInfoModel& hangar : save.GameInfoModels()) {
        if (locked.contains(hangar.superWorkerId)) {
            Engine::Log::Warning("The save's hangar {} was led by {}, which is locked, so it has its own crew again",
                                 hangar.hangarId, hangar.superWorkerId);
            hangar.superWorkerId = GameInfoModel().superWorkerId;
        }
    }
}

} // namespace

void SaveRepair::BoundCounts(GameSaveModel& save) {
    GameSessionModel& session = save.gameSessionModel;
    const Bounds bounds("GameSessionModel");
    bounds("TotalRocketsLaunched", session.totalRocketsLaunched, 0, MaxCount);
    (bounds / "InstantBoost")("totalInteractionCount", session.instantBoost.totalInteractionCount, 0, MaxCount);
    (bounds / "BoostRouletteModel")("totalSpins", session.boostRouletteModel.totalSpins, 0, MaxCount);
    for (ArtifactResourceProgressModel& progress : session.artifactResourceProgressModel.resources) {
        (bounds / "ArtifactResourceProgressModel" /
         Engine::EnumName(progress.id))("upgradeCount", progress.upgradeCount, 0, MaxArtifactLevel);
    }
    DropImpossibleBoosts("ActiveIncomeBoosts", session.activeIncomeBoosts);
    DropImpossibleBoosts("EndedIncomeBoosts", session.endedIncomeBoosts);
    (bounds / "GlobalCurrency")("TotalEarned", session.globalCurrency.totalEarned);
    for (PlanetCurrency& planet : session.globalCurrency.hangars) {
        (bounds / "GlobalCurrency" / fmt::format("planet {}", planet.planet))("currency", planet.currency);
    }
    BoundResearches(bounds / "GlobalResearchModel", session.globalResearchModel.researches);
    BoundPlayer(Bounds("PlayerModel"), save.playerModel);
    BoundStatistics(Bounds("AnalyticsModel"), save.analyticsModel);
    for (GameInfoModel& hangar : save.GameInfoModels()) {
        BoundHangar(Bounds("gameInfoModelsList"), hangar);
    }
}

void SaveRepair::Repair(GameSaveModel& save) {
    BoundCounts(save);
    RepairAvailableHangars(save.gameSessionModel);
    std::ranges::for_each(save.GameInfoModels(), NumberFloors);
    for (int place = 0; const std::shared_ptr<DefinedDailyMission>& mission : save.playerModel.missions.dailyMissions) {
        if (mission) {
            BoundDailyMission(Bounds(fmt::format("PlayerModel.Missions.dailyMissions[{}]", place)), *mission);
        }
        ++place;
    }
    for (const std::shared_ptr<ItemInstance>& item : save.playerModel.inventory.inventory) {
        if (item->itemClass == SuperWorkerCatalog::ItemClass) {
            RetypeLeaderProperties(*item);
            RepairLeader(SuperWorkerItemReference(item), save.gameSessionModel.availableHangars);
        }
    }
    SendLockedLeadersAway(save);
}
