#pragma once

#include <string>
#include <string_view>

/// Bytes as text, in the standard alphabet of RFC 4648 with padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Throws DataError for a text that is no such encoding.
std::string Decode(std::string_view text);

} // namespace Base64
