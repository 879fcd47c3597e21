/*
 * Turns a profile picture's address into a sprite by the cheapest way open: the sprite already
 * built, then the cached bytes, then the network. Downloaded bytes go back into the social cache,
 * and a failed download is logged and remembered, leaving the caller with null.
 */
#include "accounts/social/SocialUserPicture.h"

#include "accounts/User.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/text/Base64.h"
#include "platform/Platform.h"
#include "platform/accounts/WebClient.h"

namespace {

/// The address comes from outside, and must not lead to a local file.
bool IsPictureAddress(std::string_view uri) {
    return uri.starts_with("https://") || uri.starts_with("http://") ||
           uri.starts_with(IWebClient::SimulatedPictureScheme);
}

} // namespace

SocialUserPicture::SocialUserPicture(const FacebookPicture& source)
    : uri(source.data.url), cacheKey(source.data.cacheKey), placeholder(source.data.isSilhouette) {}

void SocialUserPicture::Refresh(std::shared_ptr<SocialUserPicture>& picture, const FacebookPicture& source) {
    // An equal key keeps the object along with its sprite, cached bytes or failed state, even if
    // the address has changed.
    if (!picture || picture->cacheKey != source.data.cacheKey) {
        picture = std::make_shared<SocialUserPicture>(source);
    }
}

Engine::Task<SocialUserPicture::Image> SocialUserPicture::GetPicture() {
    // Refresh may drop the last other owner during the download, so the coroutine holds one
    // itself.
    const auto pinned = shared_from_this();
    if (!sprite && !Placeholder() && !cachedPicture.empty()) {
        ReadCachedPicture();
    }
    // Also reached when the cached bytes turned out unreadable, since that leaves the sprite null.
    if (!sprite && !Placeholder()) {
        co_await DownloadPicture();
    }
    co_return sprite;
}

void SocialUserPicture::ReadCachedPicture() {
    try {
        CreateSprite(Base64::Decode(cachedPicture));
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("Failed to read cached social picture. Downloading a new one: {}", error.what());
    }
}

Engine::Task<> SocialUserPicture::DownloadPicture() {
    try {
        if (!IsPictureAddress(uri)) {
            throw WebRequestError("It is not a web address.");
        }
        const std::string bytes = co_await Platform::Get<IWebClient>().GetAsync(uri);
        CreateSprite(bytes);
        // Comes after CreateSprite, which throws when the bytes give no texture, so such bytes
        // never reach the cache.
        cachedPicture = Base64::Encode(bytes);
        ApplicationSession::User().SocialUser()->FlushLocalCache();
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("Failed to download user texture. Uri: {}: {}", uri, error.what());
        downloadFailed = true;
    }
}

void SocialUserPicture::CreateSprite(std::string_view bytes) {
    sprite = Engine::Texture::FromPhoto(bytes);
    if (!sprite) {
        throw Engine::DataError("The bytes are not a picture.");
    }
}

// The failed flag is not stored, so a later session can try the download again.
void SocialUserPicture::Describe(Engine::Fields& fields) {
    fields("uri", uri);
    fields("cacheKey", cacheKey);
    fields("placeholder", placeholder);
    fields("cachedPicture", cachedPicture);
}
