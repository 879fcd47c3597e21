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
    const DateTime shown = (InUtc(gameTime) + ahead).ToLocal();
    const DateTime midnight = shown.Date().AddDays(1);
    if (midnight <= shown) {
        // The device shows the last day that the dates hold, which has no next one: the game clock's calendar turns
        // the day instead, so that a wait never ends as it is set.
        return InUtc(gameTime).ToLocal().Date().AddDays(1);
    }
    return (midnight.ToUtc() - ahead).ToLocal();
}

DateTime DeviceClock::ShowsUtc(DateTime gameTime) {
    return InUtc(gameTime) + DeviceAhead();
}

DateTime DeviceClock::Shows(DateTime gameTime) {
    return ShowsUtc(gameTime).ToLocal();
}

} // namespace Engine
