#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

namespace DateTimeExtensions {

/// Seconds since 1970. A local time is counted as if it were UTC.
inline double ToUnixTimestamp(Engine::DateTime moment) {
    return (moment - Engine::DateTime::UnixEpoch()).TotalSeconds();
}

/// The short date and short time, as readers of that language write them ("3/9/2026 2:05 PM" in English). A language
/// without a pattern of its own gets the neutral "03/09/2026 14:05".
std::string ToShortDateTime(Engine::DateTime moment, std::string_view languageCode);

} // namespace DateTimeExtensions
