/*
 * Keeps one friend's profile and statistics, merging newer ones in place.
 */
#include "accounts/social/SocialUser.h"

SocialUser::SocialUser(const FacebookProfile& profile, const SocialUserStats& newStats) : id(profile.id) {
    Update(profile, newStats);
}

void SocialUser::Update(const FacebookProfile& profile, const SocialUserStats& newStats) {
    // Goes first, because it throws for a foreign id before anything has changed.
    UpdateProfile(profile);
    UpdateStats(newStats);
}

void SocialUser::UpdateProfile(const FacebookProfile& profile) {
    if (profile.id != id) {
        throw std::invalid_argument("Unable to merge different users");
    }
    name = profile.firstName;
    SocialUserPicture::Refresh(picture, profile.picture);
}

void SocialUser::UpdateStats(const SocialUserStats& newStats) {
    stats = newStats;
    // Only new statistics renew the date that expiry goes by; a fresh name or picture does not.
    lastUpdated = Engine::DateTime::UtcNow();
}

void SocialUser::Describe(Engine::Fields& fields) {
    fields("lastUpdated", lastUpdated);
    fields("id", id);
    fields("name", name);
    fields("picture", picture);
    fields("stats", stats);
}
