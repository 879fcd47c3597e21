/*
 * Counts the training steps of a leader's skills and turns a count into a bonus through the
 * balance. The list looks skills up by id and hands its owner's id to the entries, which need it
 * to find their balance.
 */
#include "leaders/SkillUpgradeInfo.h"

#include "engine/core/Fields.h"
#include "leaders/LeaderBalances.h"

SkillUpgradeInfo::SkillUpgradeInfo(WorkerBoostEffect skillId, std::string ownerId, int count)
    : id(skillId), upgradeCount(count), superWorkerId(std::move(ownerId)) {}

const ActiveAbilityInfo& SkillUpgradeInfo::SkillInfo() const {
    // Level 0 is read whatever level the leader has reached, so the bonus depends on the training
    // count alone.
    return LeaderBalances::Active(LeaderBalances::At(superWorkerId, 0), id);
}

float SkillUpgradeInfo::CurrentBonus() const {
    return SkillInfo().GetUpgradeBonus(upgradeCount);
}

void SkillUpgradeInfo::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("upgradeCount", upgradeCount);
}

// The pointer leads into the vector, so it may dangle once Upgrade() adds another skill.
const SkillUpgradeInfo* SkillUpgradeInfoList::GetById(WorkerBoostEffect id) const {
    const auto found = std::ranges::find(allSkills, id, &SkillUpgradeInfo::Id);
    return found != allSkills.end() ? &*found : nullptr;
}

int SkillUpgradeInfoList::UpgradeCountOf(WorkerBoostEffect id) const {
    const SkillUpgradeInfo* skill = GetById(id);
    return skill ? skill->UpgradeCount() : 0;
}

void SkillUpgradeInfoList::Setup(const std::string& ownerId) {
    superWorkerId = ownerId;
    for (SkillUpgradeInfo& skill : allSkills) {
        skill.Setup(ownerId);
    }
}

void SkillUpgradeInfoList::Upgrade(WorkerBoostEffect id, int amount) {
    if (const auto known = std::ranges::find(allSkills, id, &SkillUpgradeInfo::Id); known != allSkills.end()) {
        known->Upgrade(amount);
    } else {
        // The first training creates the entry with the amount as its count: adding 1 twice gives
        // 1, then 2.
        allSkills.emplace_back(id, superWorkerId, amount);
    }
}

void SkillUpgradeInfoList::Describe(Engine::Fields& fields) {
    fields("allSkills", allSkills);
}
