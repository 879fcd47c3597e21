#pragma once

#include "accounts/social/SocialUser.h"
#include "engine/core/Task.h"
#include "foundation/SerializableDictionary.h"
#include "gamedata/Settings.h"

/// The player's own name and picture from the last session.
struct LocalSocialUserCache {
    void Describe(Engine::Fields& fields);

    std::shared_ptr<SocialUserPicture> picture;
    std::string name;
};

using SocialUsersDictionary = SerializableDictionary<std::string, std::shared_ptr<SocialUser>>;

/// The social cache's file.
struct LocalStorageCache {
    void Describe(Engine::Fields& fields);

    SerializableDateTime lastDownloaded{Engine::DateTime::Now()};
    SerializableDateTime lastUploaded;
    SocialUsersDictionary users;
    LocalSocialUserCache localUserCache;
};

/// Remembers friends, with their statistics and pictures, from one session to the next, so that they show at once and
/// without a network. Whoever has not been heard of for ten days is forgotten.
class SocialUserLocalStorage {
public:
    static constexpr const char* LOCAL_FILE_NAME = "../socialCache.json";
    static constexpr Engine::TimeSpan CacheMaxAge{
        static_cast<std::int64_t>(Settings::FirebaseSettings::SOCIAL_CACHE_MAX_AGE) * Engine::TimeSpan::TicksPerSecond};

    SocialUserLocalStorage();

    Engine::DateTime LastDownloaded() const { return cache.lastDownloaded.Value(); }
    Engine::DateTime LastUploaded() const { return cache.lastUploaded.Value(); }
    const LocalSocialUserCache& GetCachedLocalUser() const { return cache.localUserCache; }
    SocialUsers GetKnownUsers() const;
    /// Those that are known, in the order given, with their names and pictures brought up to date.
    SocialUsers GetUsers(std::span<const FacebookProfile> profiles);

    /// These three leave the file alone.
    void UpdateLocalUser(const ISocialUser& localUser) {
        cache.localUserCache = {localUser.Picture(), localUser.Name()};
    }
    void AddOrUpdate(std::span<const IncomingSocialUserStats> incoming);
    void PruneExpiredEntries();

    void WipeAllCache();
    void Flush();

private:
    static Engine::Routine ReportFailedWipe();

    LocalStorageCache cache;
};
