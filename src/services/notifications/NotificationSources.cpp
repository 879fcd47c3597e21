#include "services/notifications/NotificationSources.h"

#include "app/GameSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "tutorial/TutorialManager.h"

using Engine::TimeSpan;

namespace {

using enum LocalNotificationType;
using Notification = std::optional<LocalNotificationInfo>;

bool CanNotify(TutorialSequenceId sequence, TutorialStepId step) {
    return GameSession::Current()->Tutorial()->IsStepComplete(sequence, step);
}

TimeSpan GetSafeTimeSpan(TimeSpan span) {
    return std::clamp(span, TimeSpan(), TimeSpan::FromDays(365));
}

Notification DailyReminderNotification() {
    if (!CanNotify(TutorialSequenceId::Main, TutorialStepId::FirstPlanetProgress)) {
        return std::nullopt;
    }
    return LocalNotificationInfo{GetSafeTimeSpan(TimeSpan::FromDays(1)), DailyReturnNotification};
}

// WIRE(lead): the other five sources.
constexpr NotificationSource Sources[] = {DailyReminderNotification};

} // namespace

std::span<const NotificationSource> NotificationSources() {
    return Sources;
}
