#pragma once

#include <string>
#include <string_view>

namespace Email {

/// A mailto link. The address is not escaped.
std::string GetEmailString(std::string_view to, std::string_view subject, std::string_view body);
/// Percent-encodes UTF-8. A space becomes "%20", because mail programs do not read "+" as one.
std::string EscapeURL(std::string_view text);

} // namespace Email
