#pragma once

#include "engine/core/Fields.h"
#include "gamedata/Settings.h"
#include "production/wallets/CurrencyModels.h"

/// The hard currency in the piggy bank, and all that was ever put into it.
struct PiggyBankModel : BaseCurrencyModel<int> {
    PiggyBankModel() { totalEarned = current = Settings::PiggyBankSettings::MINIMUM_REWARD; }

    void Describe(Engine::Fields& fields) {
        BaseCurrencyModel::Describe(fields);
        fields("currentReward", currentReward);
    }

    /// The content in older saves. Only the migrations read it.
    int currentReward = Settings::PiggyBankSettings::MINIMUM_REWARD;
};
