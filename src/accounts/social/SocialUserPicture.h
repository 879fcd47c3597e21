#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Task.h"

namespace Engine {
class Texture;
}

struct FacebookPicture;

/// Someone's profile picture. It is downloaded once, and its bytes stay in the social cache for later sessions.
/// It must be shared-owned.
class SocialUserPicture final : public std::enable_shared_from_this<SocialUserPicture> {
public:
    using Image = std::shared_ptr<const Engine::Texture>;

    /// A placeholder.
    SocialUserPicture() = default;
    explicit SocialUserPicture(const FacebookPicture& source);

    /// Keeps the picture, and with it its download, unless the profile has another by now.
    static void Refresh(std::shared_ptr<SocialUserPicture>& picture, const FacebookPicture& source);

    /// Facebook's name for the image: another key, another image.
    const std::string& CacheKey() const { return cacheKey; }
    /// A download that has failed is not tried again in this process.
    bool Placeholder() const { return placeholder || downloadFailed; }
    /// Null until GetPicture() has built it.
    const Image& Sprite() const { return sprite; }
    /// Null when there is none to be had.
    Engine::Task<Image> GetPicture();

    void Describe(Engine::Fields& fields);

private:
    void ReadCachedPicture();
    Engine::Task<> DownloadPicture();
    void CreateSprite(std::string_view bytes);

    std::string uri;
    std::string cacheKey;
    bool placeholder = true;
    /// In Base64.
    std::string cachedPicture;

    bool downloadFailed = false;
    Image sprite;
};
