#pragma once

#include "foundation/SerializableId.h"

// Ids of different catalogues, which the compiler keeps apart.

struct LootBoxId : SerializableId<LootBoxId> {
    using SerializableId::SerializableId;
};

struct DailyMissionId : SerializableId<DailyMissionId> {
    using SerializableId::SerializableId;
};

struct IncomeBoostId : SerializableId<IncomeBoostId> {
    using SerializableId::SerializableId;
};
