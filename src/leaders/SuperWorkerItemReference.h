#pragma once

#include "inventory/ItemReference.h"

/// A leader's saved state, which lives in its inventory item: the uses are its cards, and the rest is in the custom
/// properties. The default leader has no item; it reads as a fresh leader and refuses every write.
class SuperWorkerItemReference : public ItemReference {
public:
    static constexpr std::string_view DefaultId = "super_worker_00";

    /// The default leader's.
    SuperWorkerItemReference() = default;
    explicit SuperWorkerItemReference(std::shared_ptr<ItemInstance> instance);

    bool IsDefault() const { return isDefault; }

    std::string Id() const;
    void SetId(std::string id);
    const std::string& InstanceId() const { return ReferenceInstanceId(); }
    void SetInstanceId(std::string id);

    int CurrentCardAmount() const;
    void SetCurrentCardAmount(int cards);

    /// 0 until the leader is unlocked.
    int Level() const { return GetPropertyOrDefault("Level", 0); }
    void SetLevel(int level) { SetProperty("Level", level); }

    /// Null until the leader has been given its first skill.
    std::shared_ptr<SkillUpgradeInfoList> ActiveSkills() const {
        return GetPropertyOrDefault<std::shared_ptr<SkillUpgradeInfoList>>("ActiveSkills", nullptr);
    }
    void SetActiveSkills(std::shared_ptr<SkillUpgradeInfoList> skills) { SetProperty("ActiveSkills", skills); }

    HangarId CurrentHangar() const { return GetPropertyOrDefault("CurrentHangar", HangarId::Invalid); }
    /// The item is in use while the leader has a hangar.
    void SetCurrentHangar(HangarId hangar);

    bool IsNew() const { return GetPropertyOrDefault("IsNew", true); }
    void SetIsNew(bool isNew) { SetProperty("IsNew", isNew); }

    /// Both times are in the binary form of a UTC time.
    std::int64_t BoostEndTime() const { return GetPropertyOrDefault<std::int64_t>("BoostEndTime", 0); }
    void SetBoostEndTime(std::int64_t time) { SetProperty("BoostEndTime", time); }
    std::int64_t CooldownEndTime() const { return GetPropertyOrDefault<std::int64_t>("CooldownEndTime", 0); }
    void SetCooldownEndTime(std::int64_t time) { SetProperty("CooldownEndTime", time); }

private:
    template <class T>
    T GetPropertyOrDefault(std::string_view key, T defaultValue) const {
        return isDefault ? defaultValue : ReferenceCustomProperties().GetOrDefault(key, defaultValue);
    }

    void SetProperty(std::string_view key, CustomProperties::Value value);
    ItemInstance& WritableItem();

    bool isDefault = true;
};
