/*
 * Reduces a link that could not be opened to a readable address and shows it in a dialog.
 */
#include "ui/settings/UnopenedLink.h"

#include "ui/localization/LocalizedText.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr std::string_view MailScheme = "mailto:";

const StaticLocalizedText TITLE("Main/link_not_opened_title");
const StaticLocalizedText DESCRIPTION("Main/link_not_opened_description");

} // namespace

namespace UnopenedLink {

std::string ShownAddress(const std::string& url) {
    // Without a "?" find() returns npos and the whole link is kept. "mailto:someone?subject=Hi" is
    // cut to "mailto:someone", and then to "someone".
    std::string address = url.substr(0, url.find('?'));
    if (address.starts_with(MailScheme)) {
        address.erase(0, MailScheme.size());
    }
    return address;
}

void Tell(const std::string& url) {
    PopupManager::DisplayDialog(TITLE, DESCRIPTION.Format(ShownAddress(url)));
}

} // namespace UnopenedLink
