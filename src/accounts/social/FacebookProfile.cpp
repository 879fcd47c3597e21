/*
 * Binds the profile types to the keys of the network's answer, and checks the current login for
 * the friends permission.
 */
#include "accounts/social/FacebookProfile.h"

#include "platform/Platform.h"
#include "platform/accounts/SocialNetwork.h"

void FacebookPictureData::Describe(Engine::Fields& fields) {
    fields("url", url);
    fields("cache_key", cacheKey);
    fields("is_silhouette", isSilhouette);
}

void FacebookProfile::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("first_name", firstName);
    fields("picture", picture);
}

void LocalFacebookUser::Describe(Engine::Fields& fields) {
    // The base part goes into the same object, so that id, name and picture sit beside the
    // friends.
    FacebookProfile::Describe(fields);
    fields("friends", friends);
}

bool LocalFacebookUser::AllowsFriendList() {
    const auto& token = Platform::Get<ISocialNetwork>().CurrentAccessToken();
    return token && std::ranges::count(token->permissions, FRIENDS_PERMISSION) > 0;
}
