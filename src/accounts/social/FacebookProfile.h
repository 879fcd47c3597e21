#pragma once

#include "engine/core/Fields.h"

// The social network's answer to the profile query. Its keys are the network's.

struct FacebookPictureData {
    void Describe(Engine::Fields& fields);

    std::string url;
    /// Another key means another image.
    std::string cacheKey;
    bool isSilhouette = false;
};

struct FacebookPicture {
    void Describe(Engine::Fields& fields) { fields("data", data); }

    FacebookPictureData data;
};

struct FacebookProfile {
    void Describe(Engine::Fields& fields);

    std::string id;
    std::string firstName;
    FacebookPicture picture;
};

using FacebookFriend = FacebookProfile;

struct FacebookFriends {
    void Describe(Engine::Fields& fields) { fields("data", friendList); }

    std::vector<FacebookFriend> friendList;
};

struct LocalFacebookUser : FacebookProfile {
    static constexpr const char* FRIENDS_PERMISSION = "user_friends";

    /// Whether the player is logged in now, and has let the game see their friends.
    static bool AllowsFriendList();

    void Describe(Engine::Fields& fields);

    FacebookFriends friends;
};
