#pragma once

#include "gamedata/ids/PassiveAbilityId.h"
#include "gamedata/leaders/SuperWorkerConfig.h"

/// A typed view of one skill's table, which must outlive it. An index outside the table throws std::out_of_range.
template <class T>
class BaseAbilityInfo {
public:
    explicit BaseAbilityInfo(const AbilityInfoConfig& newConfig) : config(&newConfig) {}

    T Id() const { return static_cast<T>(config->id); }
    const std::vector<float>& AllUpgradeBonuses() const { return config->upgradeBonuses; }
    const std::vector<int>& AllUpgradeCosts() const { return config->upgradeCosts; }
    float GetUpgradeBonus(int level) const { return config->upgradeBonuses.at(static_cast<std::size_t>(level)); }
    int GetUpgradeCost(int level) const { return config->upgradeCosts.at(static_cast<std::size_t>(level)); }

    std::string ToString() const { return "Id=" + Engine::EnumName(Id()); }

private:
    const AbilityInfoConfig* config;
};

/// A passive skill at one level of its leader.
class PassiveAbilityInfo : public BaseAbilityInfo<PassiveAbilityId> {
public:
    PassiveAbilityInfo(const AbilityInfoConfig& newConfig, int level)
        : BaseAbilityInfo(newConfig), currentBonus(GetUpgradeBonus(level)) {}

    float CurrentBonus() const { return currentBonus; }

private:
    float currentBonus;
};

/// An active skill. Entry n of its lists is the strength at n upgrades and the price of getting there.
using ActiveAbilityInfo = BaseAbilityInfo<WorkerBoostEffect>;
