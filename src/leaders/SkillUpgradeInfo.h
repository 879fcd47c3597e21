#pragma once

#include "gamedata/leaders/AbilityInfo.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

/// How far one leader has trained one active skill.
class SkillUpgradeInfo {
public:
    SkillUpgradeInfo() = default;
    SkillUpgradeInfo(WorkerBoostEffect skillId, std::string ownerId, int count);

    WorkerBoostEffect Id() const { return id; }
    int UpgradeCount() const { return upgradeCount; }
    bool IsUnlocked() const { return upgradeCount > 0; }

    /// Throws when the leader has no such skill.
    const ActiveAbilityInfo& SkillInfo() const;
    /// The value that the boost applies to the workers.
    float CurrentBonus() const;

    void Setup(std::string ownerId) { superWorkerId = std::move(ownerId); }
    void Upgrade(int amount) { upgradeCount += amount; }
    void Describe(Engine::Fields& fields);

private:
    WorkerBoostEffect id = WorkerBoostEffect::None;
    int upgradeCount = 0;
    std::string superWorkerId;
};

/// All the trained skills of one leader. The save does not say whose they are, so a loaded list needs Setup().
class SkillUpgradeInfoList {
public:
    const std::vector<SkillUpgradeInfo>& AllSkills() const { return allSkills; }
    /// Null for a skill that has never been trained.
    const SkillUpgradeInfo* GetById(WorkerBoostEffect id) const;
    int UpgradeCountOf(WorkerBoostEffect id) const;

    void Setup(const std::string& ownerId);
    void Upgrade(WorkerBoostEffect id, int amount);
    void Describe(Engine::Fields& fields);

private:
    std::vector<SkillUpgradeInfo> allSkills;
    std::string superWorkerId;
};
