#pragma once

#include "engine/core/Fields.h"
#include "production/wallets/CurrencyModels.h"

/// The hard currency in the piggy bank, and all that was ever put into it.
struct PiggyBankModel : BaseCurrencyModel<int> {
    static constexpr int StartingContent = 600;

    PiggyBankModel() { totalEarned = current = StartingContent; }

    void Describe(Engine::Fields& fields) {
        BaseCurrencyModel::Describe(fields);
        fields("currentReward", currentReward);
    }

    /// The content in older saves. Only the migrations read it.
    int currentReward = StartingContent;
};
