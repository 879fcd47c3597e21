#pragma once

#include <string>
#include <string_view>

namespace Engine::Gzip {

std::string Compress(std::string_view bytes);
/// Throws DataError when the stream is damaged or cut short.
std::string Decompress(std::string_view bytes);

} // namespace Engine::Gzip
