/*
 * Holds the social cache in memory, reads it from its file once at construction and writes it back
 * only through Flush. Entries are shared pointers, so the lists handed out see later updates to
 * the same friend. Incoming statistics renew an entry's date, and pruning goes by that date.
 */
#include "accounts/social/SocialUserLocalStorage.h"

#include "engine/core/Log.h"
#include "persistence/PersistenceFileManager.h"

void LocalSocialUserCache::Describe(Engine::Fields& fields) {
    fields("picture", picture);
    fields("name", name);
}

void LocalStorageCache::Describe(Engine::Fields& fields) {
    fields("lastDownloaded", lastDownloaded);
    fields("lastUploaded", lastUploaded);
    fields("users", users);
    fields("localUserCache", localUserCache);
}

// When the read gives nothing, it begins with an empty cache.
SocialUserLocalStorage::SocialUserLocalStorage()
    : cache(PersistenceFileManager::Read<LocalStorageCache>(LOCAL_FILE_NAME).value_or(LocalStorageCache())) {}

SocialUsers SocialUserLocalStorage::GetKnownUsers() const {
    const auto users = cache.users | std::views::values;
    return {users.begin(), users.end()};
}

SocialUsers SocialUserLocalStorage::GetUsers(std::span<const FacebookProfile> profiles) {
    SocialUsers users;
    for (const FacebookProfile& profile : profiles) {
        if (const auto known = cache.users.find(profile.id); known != cache.users.end()) {
            known->second->UpdateProfile(profile);
            users.push_back(known->second);
        }
    }
    return users;
}

void SocialUserLocalStorage::AddOrUpdate(std::span<const IncomingSocialUserStats> incoming) {
    for (const auto& [profile, stats] : incoming) {
        if (const auto known = cache.users.find(profile.id); known != cache.users.end()) {
            known->second->Update(profile, stats);
        } else {
            cache.users.emplace(profile.id, std::make_shared<SocialUser>(profile, stats));
        }
    }
    // Set for an empty batch too, so a download that found no statistics still counts as one.
    cache.lastDownloaded = Engine::DateTime::UtcNow();
}

void SocialUserLocalStorage::PruneExpiredEntries() {
    const auto pruned = std::erase_if(cache.users, [](const auto& entry) {
        // With a limit of ten days, an entry from eleven days ago gives yesterday and goes, while
        // one from nine days ago gives tomorrow and stays.
        return entry.second->LastUpdated() + CacheMaxAge < Engine::DateTime::UtcNow();
    });
    if (pruned > 0) {
        Engine::Log::Info("{} expired social users cache were pruned from cache", pruned);
    }
}

void SocialUserLocalStorage::WipeAllCache() {
    cache = {};
    Flush();
    // Runs under the process, so that the report does not depend on this object's lifetime.
    Engine::Spawn(Engine::Process(), ReportFailedWipe());
}

Engine::Routine SocialUserLocalStorage::ReportFailedWipe() {
    if (!co_await PersistenceFileManager::WasWritten(LOCAL_FILE_NAME)) {
        Engine::Log::Error("Failed to wipe social cache on disk");
    }
}

void SocialUserLocalStorage::Flush() {
    PersistenceFileManager::WriteCache(LOCAL_FILE_NAME, cache);
}
