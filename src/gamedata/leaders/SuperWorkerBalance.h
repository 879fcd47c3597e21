#pragma once

#include "foundation/HangarId.h"
#include "gamedata/leaders/AbilityInfo.h"

/// One leader at one level. The configuration must outlive it.
class SuperWorkerBalance {
public:
    SuperWorkerBalance(const SuperWorkerConfig& newConfig, int newLevel);

    const std::string& Id() const { return config->id; }
    int TeamId() const { return config->teamId; }
    /// The hangar that must be open before this leader can be won.
    ::HangarId HangarId() const { return hangarId; }
    int Level() const { return level; }
    int MaxLevel() const { return config->MaxLevel(); }

    const std::vector<PassiveAbilityInfo>& Passives() const { return passives; }
    const std::vector<ActiveAbilityInfo>& Actives() const { return actives; }
    WorkerBoostEffect MainActiveSkill() const { return config->mainActiveSkill; }
    float AbilityDuration() const;
    float AbilityCooldown() const;

    /// The price of the next level, in cards and in hard currency.
    int CardUpgradeCost() const;
    int CurrencyUpgradeCost() const;
    int CardsRequiredToMaxLevel() const;

    std::string ToString() const;

private:
    const SuperWorkerConfig* config;
    int level;
    ::HangarId hangarId;
    std::vector<PassiveAbilityInfo> passives;
    std::vector<ActiveAbilityInfo> actives;
};
