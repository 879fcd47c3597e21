/*
 * Adds side effects to two wallets by extending the shared deposit step, so normal and silent
 * earnings both trigger them. Hard currency is reported to analytics, and ad currency brings up
 * its counter.
 */
#include "production/wallets/Wallets.h"

#include "app/GameSession.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ads/AdSource.h"
#include "ui/hud/PersistentUI.h"

void HardCurrencyManager::Deposit(int value, CurrencyEarnSource source, SourcePosition position, bool silent) {
    IntCurrencyManager::Deposit(value, source, position, silent);
    if (value != 0 && source != CurrencyEarnSource::Minigame) {
        AnalyticsManager::HardCurrencyEarned(source, value);
    }
}

void AdCurrencyManager::Earn(int value, AdSource source, SourcePosition position) {
    // Sources are matched by enumerator name, so renaming one in either enum sends its earnings to
    // Other.
    const auto namesake = Engine::ParseEnum<CurrencyEarnSource>(Engine::EnumName(source));
    Earn(value, namesake.value_or(CurrencyEarnSource::Other), position);
}

void AdCurrencyManager::Deposit(int value, CurrencyEarnSource source, SourcePosition position, bool silent) {
    IntCurrencyManager::Deposit(value, source, position, silent);
    const auto session = GameSession::Current();
    // Currency can be earned with no session or screen present, and then there is no counter to
    // show.
    if (value != 0 && session && session->PersistentUI()) {
        session->PersistentUI()->AdCurrencyUI()->SetActive(true);
    }
}
