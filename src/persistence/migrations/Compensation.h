#pragma once

#include "gamedata/ids/CurrencyType.h"
#include "production/wallets/CurrencyModels.h"

class GameSaveModel;

/// What migration steps give the player to make up for a change.
namespace Compensation {

template <class T>
void Grant(BaseCurrencyModel<T>& wallet, const T& amount) {
    wallet.current += amount;
    wallet.totalEarned += amount;
}

/// Tells the player of a grant when a session starts on this save. A cloud copy that is migrated but never taken shows
/// nothing. The message itself grants nothing.
void Announce(const GameSaveModel& gameSave, std::string_view message, int amount, CurrencyType currency);

} // namespace Compensation
