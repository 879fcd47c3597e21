#include "engine/core/DeviceClock.h"

namespace Engine {

DateTime DeviceClock::LocalNow() {
    return WallClock::UtcNow().ToLocal();
}

TimeSpan DeviceClock::UntilMidnight() {
    const DateTime now = WallClock::UtcNow();
    return now.ToLocal().Date().AddDays(1).ToUtc() - now;
}

DateTime DeviceClock::NextMidnight() {
    return (DateTime::UtcNow() + UntilMidnight()).ToLocal();
}

DateTime DeviceClock::ShowsUtc(DateTime gameTime) {
    const DateTime utc = gameTime.GetKind() == DateTime::Kind::Local ? gameTime.ToUtc() : gameTime;
    return DateTime((utc + (WallClock::UtcNow() - DateTime::UtcNow())).Ticks(), DateTime::Kind::Utc);
}

DateTime DeviceClock::Shows(DateTime gameTime) {
    return ShowsUtc(gameTime).ToLocal();
}

} // namespace Engine
