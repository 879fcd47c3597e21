#pragma once

#include <string>

namespace UnopenedLink {

/// Says that nothing could open a link, and shows its address, so that the player can copy it by hand.
void Tell(const std::string& url);

/// What the player would type: an address without its query, and a mail address without its scheme.
std::string ShownAddress(const std::string& url);

} // namespace UnopenedLink
