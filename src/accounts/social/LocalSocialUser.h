#pragma once

#include "accounts/signin/AuthState.h"
#include "accounts/social/SocialUserStorage.h"

class FacebookAuthHandler;
class UserAuthHandler;

/// The player among their friends. While both the social network's profile and the cloud identity are there, it
/// fetches the friends' statistics and publishes the player's own every ten minutes.
class LocalSocialUser final : public ISocialUser, public Engine::Tracked {
public:
    /// A fetch has replaced the list.
    Engine::Event<> OnFriendListUpdated;

    /// Begins with the last session's friends, unless the player has left the social network since.
    explicit LocalSocialUser(UserAuthHandler& authHandler);
    /// Writes the cache for the last time.
    void Dispose();

    std::string Id() const override;
    std::string Name() const override;
    std::shared_ptr<SocialUserPicture> Picture() const override { return picture; }
    /// Needs a running game.
    SocialUserStats Stats() const override { return LocalSocialUserStats(); }
    bool IsLocal() const override { return true; }
    bool ConnectedToSocial() const { return localAccount != nullptr; }
    const SocialUsers& FriendList() const { return friendList; }

    void OnConnectToSocial(std::shared_ptr<const LocalFacebookUser> account);
    void OnDisconnectFromSocial();

    /// Shows the cached friends at once and the fresh ones when they come. Says whether it got that far.
    Engine::Task<bool> FetchFriends();
    void UpdateLocalUser() { socialStorage.UpdateLocalUser(*this, false); }
    void FlushLocalCache() { socialStorage.FlushLocalCache(); }

private:
    void OnFirebaseAuthStateChange(AuthState state);
    void StopCloudWork();
    void StopListening();
    void SetFriendList(SocialUsers friends);
    Engine::Routine UploadStatsRoutine();

    const FacebookAuthHandler& facebookAuth;
    SocialUserStorage socialStorage;
    std::shared_ptr<const LocalFacebookUser> localAccount;
    std::string name;
    std::shared_ptr<SocialUserPicture> picture = std::make_shared<SocialUserPicture>();
    SocialUsers friendList;

    Engine::RoutineHandle uploadStatsRoutine;
    Engine::RoutineHandle fetchRoutine;
    bool fetchingFriends = false;
    bool disposed = false;
};
