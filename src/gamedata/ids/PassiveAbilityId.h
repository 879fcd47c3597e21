/*
 * Numbers the passive skills from 0. BaseAbilityInfo casts a configured id straight to this type,
 * so their order matters.
 */
#pragma once

#include "engine/core/Enum.h"

/// What a leader's passive skill improves.
enum class PassiveAbilityId { Production, UpgradeCost, WorkCycle };

inline Engine::EnumTable<PassiveAbilityId> NamesOf(PassiveAbilityId) {
    using enum PassiveAbilityId;
    return {{Production, "Production"}, {UpgradeCost, "UpgradeCost"}, {WorkCycle, "WorkCycle"}};
}
