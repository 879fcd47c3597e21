/*
 * Turns a lookup that finds nothing into an exception, so that callers can use the result without
 * a check. The balance for a leader and level comes first, and abilities are then searched within
 * it.
 */
#include "leaders/LeaderBalances.h"

#include "gamedata/balance/BalanceDatabase.h"

namespace {

// Serves actives and passives alike, whose id types differ; the cast prints either as a number.
// The balance is used for nothing but the error text.
template <class Abilities, class Id>
const auto& FindAbility(const Abilities& abilities, Id id, const SuperWorkerBalance& balance) {
    const auto found = std::ranges::find_if(abilities, [id](const auto& ability) { return ability.Id() == id; });
    if (found == abilities.end()) {
        throw std::out_of_range(fmt::format("{} has no ability {}.", balance.Id(), static_cast<int>(id)));
    }
    return *found;
}

} // namespace

const SuperWorkerBalance& LeaderBalances::At(const std::string& leaderId, int level) {
    if (const SuperWorkerBalance* balance = BalanceDatabase::Instance().GetSuperWorkerBalance(leaderId, level)) {
        return *balance;
    }
    throw std::out_of_range(fmt::format("{} has no balance for level {}.", leaderId, level));
}

const ActiveAbilityInfo& LeaderBalances::Active(const SuperWorkerBalance& balance, WorkerBoostEffect id) {
    return FindAbility(balance.Actives(), id, balance);
}

float LeaderBalances::PassiveBonus(const SuperWorkerBalance& balance, PassiveAbilityId id) {
    return FindAbility(balance.Passives(), id, balance).CurrentBonus();
}
