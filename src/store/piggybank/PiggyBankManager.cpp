/*
 * Fills the piggy bank from hard currency spending, which the constructor subscribes to, and from
 * direct calls by other features.
 */
#include "store/piggybank/PiggyBankManager.h"

#include "gamedata/Settings.h"
#include "production/wallets/Wallets.h"
#include "services/remote/RemoteSettings.h"
#include "store/piggybank/PiggyBankModel.h"

PiggyBankManager::PiggyBankManager(PiggyBankModel& savedModel, HardCurrencyManager& hardCurrencyWallet)
    : model(savedModel) {
    hardCurrencyWallet.OnSpend.Add(this, &PiggyBankManager::Earn);
}

int PiggyBankManager::CurrentReward() const {
    return model.current;
}

int PiggyBankManager::TotalEarned() const {
    return model.totalEarned;
}

int PiggyBankManager::Open() {
    // The bank restarts at the minimum, not at zero, and that minimum counts as earned again. If
    // it were 10, opening a bank of 50 would return 50, leave 10 and add 10 to the total.
    const int content = std::exchange(model.current, Settings::PiggyBankSettings::MINIMUM_REWARD);
    model.totalEarned += Settings::PiggyBankSettings::MINIMUM_REWARD;
    OnRewardCollected.Raise();
    return content;
}

void PiggyBankManager::Fill(int amount, SourcePosition position,
                            const Engine::Event<int, SourcePosition>& announcement) {
    // In 32 bits: as a double, 0.2f times 5 is a little over 1 and would round up to 2.
    const int delta = Engine::CeilToInt(RemoteSettings::PiggyBank::RewardRatio.Value() * static_cast<float>(amount));
    // At a ratio of 0.2, an amount of 6 adds 2. Listeners are told afterwards, so they read the
    // new content.
    model.current += delta;
    model.totalEarned += delta;
    if (delta != 0) {
        announcement.Raise(delta, position);
    }
}
