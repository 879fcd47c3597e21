#include "engine/core/DeviceClock.h"

namespace Engine {

namespace {

DateTime InUtc(DateTime time) {
    return time.GetKind() == DateTime::Kind::Local ? time.ToUtc() : DateTime(time.Ticks(), DateTime::Kind::Utc);
}

/// How far the device's clock stands ahead of the game clock; negative where it is behind.
TimeSpan DeviceAhead() {
    return WallClock::UtcNow() - DateTime::UtcNow();
}

} // namespace

DateTime DeviceClock::LocalNow() {
    return WallClock::UtcNow().ToLocal();
}

DateTime DeviceClock::NextMidnight() {
    return MidnightAfter(DateTime::UtcNow());
}

DateTime DeviceClock::MidnightAfter(DateTime gameTime) {
    const TimeSpan ahead = DeviceAhead();
    const DateTime shown = InUtc(gameTime) + ahead;
    const DateTime midnight = shown.ToLocal().Date().AddDays(1).ToUtc();
    return (midnight - ahead).ToLocal();
}

DateTime DeviceClock::ShowsUtc(DateTime gameTime) {
    return InUtc(gameTime) + DeviceAhead();
}

DateTime DeviceClock::Shows(DateTime gameTime) {
    return ShowsUtc(gameTime).ToLocal();
}

} // namespace Engine
