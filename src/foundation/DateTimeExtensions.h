#pragma once

#include "engine/core/DateTime.h"

namespace DateTimeExtensions {

/// Seconds since 1970. A local time is counted as if it were UTC.
inline double ToUnixTimestamp(Engine::DateTime moment) {
    return (moment - Engine::DateTime::UnixEpoch()).TotalSeconds();
}

} // namespace DateTimeExtensions
