/*
 * Joins two sign-ins that arrive separately: the social profile comes through OnConnectToSocial,
 * which then subscribes to the cloud identity's state. Once that is connected, the cloud storage
 * is opened, the player's statistics are offered for upload and two routines start, one fetching
 * friends and one repeating the upload. Each later change of state stops that work first. The
 * cache fills name, picture and friends until fresh data comes, and is wiped once automatic
 * Facebook sign-in is off.
 */
#include "accounts/social/LocalSocialUser.h"

#include "accounts/signin/FirebaseAuthHandler.h"
#include "accounts/signin/UserAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "foundation/ScopedFlag.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/localization/ScriptLocalization.h"

LocalSocialUser::LocalSocialUser(UserAuthHandler& authHandler) : facebookAuth(authHandler.FacebookAuth()) {
    if (!facebookAuth.AutoSignIn()) {
        socialStorage.WipeLocalCache();
        return;
    }
    const LocalSocialUserCache& cached = socialStorage.GetLocalSocialUserCache();
    // A cache without a picture must not replace the default placeholder, since Picture() promises
    // never to be null.
    if (cached.picture) {
        picture = cached.picture;
    }
    name = cached.name;
    friendList = socialStorage.GetCachedFriends();
}

void LocalSocialUser::Dispose() {
    if (!std::exchange(disposed, true)) {
        StopListening();
        FlushLocalCache();
    }
}

std::string LocalSocialUser::Id() const {
    return facebookAuth.FacebookId();
}

std::string LocalSocialUser::Name() const {
    return name.empty() ? ScriptLocalization::Main::generic_me() : name;
}

void LocalSocialUser::OnConnectToSocial(std::shared_ptr<const LocalFacebookUser> account) {
    localAccount = std::move(account);
    SocialUserPicture::Refresh(picture, localAccount->picture);
    name = localAccount->firstName;

    FirebaseAuthHandler& identity = ApplicationSession::Firebase().Auth();
    // Connecting twice without a disconnect would otherwise subscribe twice.
    identity.OnAuthStateChange.RemoveAll(this);
    identity.OnAuthStateChange.Add(this, &LocalSocialUser::OnFirebaseAuthStateChange);
    // An identity that is already connected may raise no further change, so its present state is
    // handled by hand.
    OnFirebaseAuthStateChange(identity.State());
}

void LocalSocialUser::OnDisconnectFromSocial() {
    StopListening();
    localAccount = nullptr;
    friendList.clear();
    name.clear();
    picture = std::make_shared<SocialUserPicture>();
    // With automatic sign-in still on, the cache stays for the next session, though the data in
    // memory is gone.
    if (!facebookAuth.AutoSignIn()) {
        socialStorage.WipeLocalCache();
    }
}

void LocalSocialUser::OnFirebaseAuthStateChange(AuthState state) {
    StopCloudWork();
    if (state == AuthState::Connected) {
        socialStorage.ConnectCloudStorage(ApplicationSession::Firebase().Auth().FirebaseId(), Id());
        UpdateLocalUser();
        fetchRoutine = Engine::Spawn(*this, FetchFriends());
        uploadStatsRoutine = Engine::Spawn(*this, UploadStatsRoutine());
    }
}

void LocalSocialUser::StopCloudWork() {
    socialStorage.DisconnectCloudStorage();
    fetchRoutine.Stop();
    uploadStatsRoutine.Stop();
}

void LocalSocialUser::StopListening() {
    ApplicationSession::Firebase().Auth().OnAuthStateChange.RemoveAll(this);
    StopCloudWork();
}

Engine::Task<bool> LocalSocialUser::FetchFriends() {
    if (fetchingFriends) {
        Engine::Log::Error("Fetching friends in progress");
        co_return false;
    }
    if (disposed || !localAccount) {
        Engine::Log::Error("Failed to fetch friends. Reason: {}", disposed ? "Firebase unavailable" : "not signed in");
        co_return false;
    }
    const ScopedFlag fetching(fetchingFriends);
    try {
        // A copy, because a disconnect during the download below resets localAccount.
        const std::vector<FacebookFriend> friends = localAccount->friends.friendList;
        // Comes before the permission check, so that a refusal still leaves the cached friends on
        // show.
        SetFriendList(socialStorage.GetCachedLocalUsers(friends));
        if (!LocalFacebookUser::AllowsFriendList()) {
            Engine::Log::Error("Failed to fetch friends. Reason: friends permission not granted");
            co_return false;
        }
        SocialUsers fetched = co_await socialStorage.GetUsers(true, friends);
        // The player may have disconnected meanwhile, and storing the result would bring back the
        // list that was just cleared.
        if (!localAccount) {
            co_return false;
        }
        SetFriendList(std::move(fetched));
    } catch (const std::exception& error) {
        // A fetch that failed is no success: the list keeps what it last had, the cached friends or an older download,
        // and a caller told true would take that for fresh.
        Engine::Log::Exception("LocalSocialUser::FetchFriends", error);
        co_return false;
    }
    Engine::Log::Info("Friendlist updated");
    co_return true;
}

void LocalSocialUser::SetFriendList(SocialUsers friends) {
    friendList = std::move(friends);
    OnFriendListUpdated.Raise();
}

Engine::Routine LocalSocialUser::UploadStatsRoutine() {
    while (true) {
        // Waits first, because the connection has already called UpdateLocalUser once.
        co_await Engine::Seconds(static_cast<float>(SocialUserStorage::UploadCooldown.TotalSeconds()));
        UpdateLocalUser();
    }
}
