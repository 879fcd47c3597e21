#pragma once

#include "gamedata/ids/WorkerBoostEffect.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

/// One skill of a leader. A passive's lists go by the leader's level, an active's by its own upgrade count.
struct AbilityInfoConfig {
    /// A PassiveAbilityId or a WorkerBoostEffect.
    int id = 0;
    std::vector<float> upgradeBonuses;
    std::vector<int> upgradeCosts;

    void Describe(Engine::Fields& fields);
};

/// One leader of the table "SuperWorkerBalance". Its lists go by level, and their last entries serve all higher levels.
struct SuperWorkerConfig {
    std::string id;
    int teamId = 0;
    /// The hangar that must be open before this leader can be won.
    std::string region;
    std::vector<int> currencyUpgradeCosts;
    WorkerBoostEffect mainActiveSkill = WorkerBoostEffect::None;
    std::vector<AbilityInfoConfig> passives;
    std::vector<AbilityInfoConfig> actives;
    std::vector<int> cardUpgradeCosts;
    std::vector<float> cooldowns;
    std::vector<float> durations;

    int MaxLevel() const { return static_cast<int>(cardUpgradeCosts.size()); }

    void Describe(Engine::Fields& fields);
};

struct SuperWorkerConfigWrapper {
    std::vector<SuperWorkerConfig> collection;

    void Describe(Engine::Fields& fields);
};
