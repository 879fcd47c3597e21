/*
 * Keeps messages about granted currency until a session starts with the save they belong to, then
 * shows them as reward popups. The handler is registered while notices wait, and removes itself
 * once none are left.
 */
#include "persistence/migrations/Compensation.h"

#include "app/GameSession.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "production/wallets/Currency.h"
#include "ui/popups/PopupManager.h"

namespace {

struct Notice {
    // Compares all three fields, so the same message with 50 and with 100 makes two notices.
    bool operator==(const Notice&) const = default;

    std::string saveId;
    std::string message;
    Currency grant;
};

std::vector<Notice> pendingNotices;

void Show(const Notice& notice) {
    // The callback copies the grant, as the notice is gone once the caller's loop ends.
    PopupManager::DisplayRewardedModal("A message to you", notice.message, notice.grant.ToFormattedString(),
                                       notice.grant.UIInfo().icon,
                                       [grant = notice.grant] { ItemEarnedFeedback::Current().ShowCurrency(grant); });
}

void ShowNoticesOfActiveSave() {
    const std::string saveId = Persistence::GameSaveFile()->Model().Id();
    // The list is emptied first, so that putting notices back cannot disturb the loop. With A
    // active, A, B, A shows two and keeps B.
    for (Notice& notice : std::exchange(pendingNotices, {})) {
        if (notice.saveId == saveId) {
            Show(notice);
        } else {
            pendingNotices.push_back(std::move(notice));
        }
    }
    if (pendingNotices.empty()) {
        GameSession::OnGameSessionInitialized.Remove(&Engine::Process(), ShowNoticesOfActiveSave);
    }
}

} // namespace

void Compensation::Announce(const GameSaveModel& gameSave, std::string_view message, int amount,
                            CurrencyType currency) {
    // Tested before the push, so only the first notice registers the handler.
    if (pendingNotices.empty()) {
        GameSession::OnGameSessionInitialized.Add(&Engine::Process(), ShowNoticesOfActiveSave);
    }
    // A cloud copy is migrated again at each download.
    Notice notice{gameSave.Id(), std::string(message), Currency(amount, currency)};
    if (std::ranges::count(pendingNotices, notice) == 0) {
        pendingNotices.push_back(std::move(notice));
    }
}
