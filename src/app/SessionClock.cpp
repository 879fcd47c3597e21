#include "app/SessionClock.h"

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "services/analytics/Analytics.h"

Engine::Routine ClockSessionTime(GameSession& session) {
    constexpr int AutosaveSeconds = 300;

    Analytics& analytics = session.Analytics();
    while (true) {
        co_await Engine::RealSeconds(1);
        analytics.UpdateTotalPlayTime(1);
        analytics.UpdateSessionTime(1);
        if (analytics.SessionTimePlayed() % AutosaveSeconds == 0) {
            // One failed save must not be the end of all later ones.
            Engine::Guard("Autosave", [&session] { session.Save(false); });
        }
    }
}
