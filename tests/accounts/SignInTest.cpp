/*
 * Signs players in and out of a device account and a social account, and follows what this does to
 * the Firebase identity, the user id and automatic sign-in. Platform::SetCondition decides how a
 * service answers, so a condition has to be set before the step that should meet it. Sign-ins run
 * as tasks: Settle lets those already started come to rest, while Finish runs a single one and
 * hands back its result.
 */
#include "accounts/AccountsTest.h"
#include "accounts/games/SocialAchievementManager.h"
#include "accounts/signin/FirebaseFunctions.h"
#include "engine/system/Device.h"
#include "platform/accounts/GamesService.h"
#include "services/analytics/Analytics.h"

namespace {

using SignIn = AccountsTest;

TEST_F(SignIn, DeviceAccountOutranksTheSocialOneWhichIsItsFallback) {
    Boot(SaveWith(4));
    Settle();
    EXPECT_EQ(Me().UserId(), "games-robin");
    EXPECT_FALSE(SocialAccount().Authenticated());

    JoinSocialNetwork();
    EXPECT_EQ(Identity().ConnectedPlatform(), SocialPlatform::PlayGames);

    // Both accounts are signed in here, so losing the device account leaves the social one to be
    // reported as the connected platform.
    DeviceAccount().SignOut(true);
    Settle();
    EXPECT_EQ(Identity().ConnectedPlatform(), SocialPlatform::Facebook);
    EXPECT_FALSE(DeviceAccount().AutoSignIn());

    DeviceAccount().StartSignIn(true);
    Settle();
    // The device account is back by now, so leaving the social one must not disturb the Firebase
    // id.
    SocialAccount().SignOut(true);
    EXPECT_EQ(Me().FirebaseId(), "games-robin");

    // With no account left, the user id falls back to the device's own id and cloud persistence
    // ends.
    Me().AuthHandler().SignOutFromAll(true);
    EXPECT_EQ(Me().UserId(), Engine::Device::UniqueId());
    EXPECT_FALSE(Me().CloudPersistence());
}

TEST_F(SignIn, OnlyAFailureInTheFirstRunOrACancelTurnsAutomaticSignInOff) {
    // Set before Boot, so that the very first automatic attempt fails.
    Platform::SetCondition("games", "off");
    Boot(SaveWith(4));
    Settle();
    EXPECT_FALSE(DeviceAccount().AutoSignIn());

    Platform::SetCondition("games", "on");
    // This success turns automatic sign-in on again. The failure after Restart must then leave it
    // on, unlike the one in the first run, while the cancelled social sign-in loses it.
    EXPECT_TRUE(Finish(DeviceAccount().SignIn(true)));
    JoinSocialNetwork();
    Platform::SetCondition("games", "off");
    Platform::SetCondition("social", "cancel");
    Restart();
    Settle();
    EXPECT_FALSE(DeviceAccount().Authenticated());
    EXPECT_TRUE(DeviceAccount().AutoSignIn());
    EXPECT_FALSE(SocialAccount().AutoSignIn());
}

TEST_F(SignIn, ReturnOfTheNetworkAndTheKeepAliveConnectAgain) {
    Platform::SetCondition("network", "off");
    Platform::SetCondition("auth", "off");
    Boot(SaveWith(4));
    Settle();
    EXPECT_FALSE(DeviceAccount().Authenticated());

    // The network alone brings the device account back. Firebase stays disconnected because "auth"
    // is still off.
    Platform::SetCondition("network", "on");
    Play(1.5f);
    EXPECT_TRUE(DeviceAccount().Authenticated());
    EXPECT_EQ(Me().FirebaseAuthState(), AuthState::Disconnected);

    Platform::SetCondition("auth", "on");
    Engine::Time::SetScale(10);
    Play(55);
    // Turning "auth" on triggers nothing by itself: after 55 there is still no connection, and
    // after 61 the keep-alive has made one.
    EXPECT_EQ(Me().FirebaseAuthState(), AuthState::Disconnected);
    Play(6);
    EXPECT_EQ(Me().FirebaseAuthState(), AuthState::Connected);
}

TEST_F(SignIn, SecondAttemptDuringTheFirstIsRefusedAndASignOutWaitsItsTurn) {
    Boot(SaveWith(4));
    Platform::SetCondition("social", "accept");
    // Started without being waited for, so the next two calls meet an attempt that is still under
    // way.
    SocialAccount().StartSignIn(true);
    EXPECT_FALSE(Finish(SocialAccount().SignIn(true)));
    SocialAccount().SignOut(true);
    Settle();
    EXPECT_EQ(SocialAccount().State(), AuthState::Disconnected);
    EXPECT_FALSE(SocialAccount().AutoSignIn());
}

TEST_F(SignIn, ReloadAndDeletionAreLoggedWhateverTheServiceAnswers) {
    Boot(SaveWith(4));
    Settle();
    ASSERT_EQ(Identity().State(), AuthState::Connected);
    Platform::SetCondition("auth", "off");
    Identity().ReloadUser();
    Settle();
    EXPECT_TRUE(WasLogged("User Reloaded"));
    Identity().DeleteUser();
    Settle();
    EXPECT_TRUE(WasLogged("User Deleted"));

    Engine::Spawn(Engine::Process(), Identity().ForceSignOut());
    Settle();
    Identity().ReloadUser();
    // There is no Settle before this check, so the refusal has to be logged within the call
    // itself.
    EXPECT_TRUE(WasLogged("User can only be reloaded while connected. State: Disconnected"));
}

TEST_F(SignIn, CustomTokenIsOnlyIssuedForThisDevicesOwnIds) {
    Platform::SetCondition("games", "off");
    Boot(SaveWith(4));
    Settle();
    FirebaseFunctions& functions = ApplicationSession::Firebase().Functions();
    EXPECT_FALSE(Finish(functions.GetCustomAuthenticationLoginToken("games-robin")));
    EXPECT_FALSE(Finish(functions.GetCustomAuthenticationLoginToken("G1001")));

    DevicePlatformAuthHandler editor(std::make_unique<EditorAuthenticator>());
    Platform::SetCondition("functions", "empty");
    // The sign-in counts as successful even though the empty answer leaves Firebase without a
    // token.
    EXPECT_TRUE(Finish(editor.SignIn(true)));
    EXPECT_TRUE(WasLogged("Disconnected. Failed to get Auth Token"));

    Platform::SetCondition("functions", "on");
    EXPECT_TRUE(Finish(editor.SignIn(true)));
    EXPECT_EQ(Me().FirebaseId(), "editor_" + Engine::Device::MachineName() + "_" + Engine::Device::UniqueId());
}

TEST_F(SignIn, ScoreAndAchievementsReachTheGamesServiceOnlyWhileSignedIn) {
    Boot(SaveWith(4));
    Settle();
    Session().Analytics().Model().workstationLevelSum = 4321;
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    SocialAchievementManager::AdvanceAchievementProgress("ReachTitan", 100, nullptr);
    Settle();
    const std::string stored = Engine::Files().Read(Engine::Application::CloudFolder() / "GamesService.json").value();
    EXPECT_NE(stored.find(R"("WorkstationLevels":4321)"), std::string::npos);

    DeviceAccount().SignOut(true);
    // Progress made while signed out is dropped, not queued: the callback must not run, and
    // ReachTriton is still at 0 after the next sign-in.
    SocialAchievementManager::AdvanceAchievementProgress("ReachTriton", 100, [](bool) { ADD_FAILURE(); });
    EXPECT_TRUE(Finish(DeviceAccount().SignIn(true)));
    EXPECT_EQ(Platform::Get<IGamesService>().AchievementProgress("ReachTitan"), 100);
    EXPECT_EQ(Platform::Get<IGamesService>().AchievementProgress("ReachTriton"), 0);
}

} // namespace
