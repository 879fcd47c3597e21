#pragma once

#include "engine/core/Event.h"
#include "production/wallets/SourcePosition.h"

struct DailyRewardDatabaseEntry;

/// Pays the rows that the calendar hands out.
class DailyRewardManager {
public:
    /// Carries the day's number, once it is paid.
    Engine::Event<int> OnDailyRewardObtained;

    void Apply(const DailyRewardDatabaseEntry& reward, SourcePosition position = {});
};
