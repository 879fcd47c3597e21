/*
 * Answers web requests without a network, choosing the source by the address's scheme: pictures
 * are drawn on the spot as PNG bytes, and storage addresses are passed on to LocalCloudStorage.
 * Failure is reported by throwing WebRequestError.
 */
#include "platform/accounts/local/LocalWebClient.h"

#include "engine/render/Bitmap.h"
#include "engine/ui/SvgDocument.h"
#include "platform/accounts/local/LocalCloudStorage.h"
#include "platform/accounts/local/SimulatedAccounts.h"

namespace {

constexpr int PictureSize = 128;

std::string DrawPicture(std::string_view name) {
    const std::string sprite = fmt::format("Friends/{}", name);
    // Letters and digits alone keep the name inside Friends: "../Fox" fails on its dots and
    // slashes. The unsigned char matters, since std::isalnum is undefined for negative values.
    const bool isPlainName = std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); });
    if (!isPlainName || !Engine::SvgDocument::Exists(sprite)) {
        throw WebRequestError("There is no such picture.");
    }
    return Engine::SvgDocument(sprite).Rasterize(Engine::Vec2i(PictureSize)).ToPng();
}

} // namespace

Engine::Task<std::string> LocalWebClient::GetAsync(std::string url) {
    co_await Engine::NextFrame();
    if (Platform::CanReach("web")) {
        if (url.starts_with(SimulatedPictureScheme)) {
            co_return DrawPicture(url.substr(SimulatedPictureScheme.size()));
        }
        if (url.starts_with(LocalCloudStorage::UrlScheme)) {
            co_return co_await LocalCloudStorage::DownloadAsync(url.substr(LocalCloudStorage::UrlScheme.size()));
        }
    }
    // An unreachable service and an unknown scheme both end here.
    throw WebRequestError("The address cannot be reached.");
}
