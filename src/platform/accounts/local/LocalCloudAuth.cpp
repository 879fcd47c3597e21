#include "platform/accounts/local/LocalCloudAuth.h"

#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/accounts/local/SimulatedAccounts.h"

namespace {

constexpr int Unreachable = 1;
constexpr int Rejected = 2;

// The view must outlive the wait, which the literals passed here do. Reachability is checked after
// the frame, so a condition changed meanwhile already counts.
Engine::Task<> Reach(std::string_view service) {
    co_await Engine::NextFrame();
    if (!Platform::CanReach(service)) {
        throw CloudError(Unreachable, fmt::format("The service \"{}\" cannot be reached.", service));
    }
}

std::optional<CloudUser> HolderOf(const CloudCredential& credential) {
    const SimulatedAccounts accounts = SimulatedAccounts::Read();
    if (credential.issuer == CloudCredential::Issuer::GamesService) {
        const std::string code = Platform::Get<IGamesService>().ServerAuthCode();
        // Without a sign-in the code is empty, and an empty secret must not match it.
        if (!code.empty() && code == credential.secret) {
            return CloudUser{"games-" + accounts.gamesPlayer, accounts.gamesPlayer};
        }
    } else if (const auto& token = Platform::Get<ISocialNetwork>().CurrentAccessToken();
               token && token->text == credential.secret) {
        return CloudUser{"social-" + token->userId, accounts.socialName};
    }
    return std::nullopt;
}

// Accepts the signed-in local player's id without its colons ("G:12" matches "G12"), or an id that
// ends in this device's name and unique id.
bool BelongsToThisDevice(std::string_view userId) {
    const ILocalPlayer& player = Platform::Get<ILocalPlayer>();
    std::string playerId = player.Id();
    std::erase(playerId, ':');
    return (player.IsSignedIn() && userId == playerId) ||
           userId.ends_with(Engine::Device::MachineName() + "_" + Engine::Device::UniqueId());
}

} // namespace

Engine::Task<ICloudAuth::UserPointer> LocalCloudAuth::SignInWithCredentialAsync(CloudCredential credential) {
    co_await Reach("auth");
    const std::optional<CloudUser> holder = HolderOf(credential);
    if (!holder) {
        throw CloudError(Rejected, "The credential is not valid.");
    }
    co_return SetCurrentUser(std::make_shared<CloudUser>(*holder));
}

Engine::Task<ICloudAuth::UserPointer> LocalCloudAuth::SignInWithCustomTokenAsync(std::string token) {
    co_await Reach("auth");
    // Extracting removes the token, so a second sign-in with it is rejected.
    const auto issued = userIdsByToken.extract(token);
    if (!issued) {
        throw CloudError(Rejected, "The token is not valid.");
    }
    co_return SetCurrentUser(std::make_shared<CloudUser>(CloudUser{issued.mapped(), ""}));
}

Engine::Task<> LocalCloudAuth::ReloadUserAsync() {
    return Reach("auth");
}

Engine::Task<> LocalCloudAuth::DeleteUserAsync() {
    co_await Reach("auth");
    // No list of users is kept, so signing out is all there is to delete. The same credential
    // later leads to the same user id.
    SignOut();
}

std::string LocalCloudAuth::IssueCustomToken(std::string userId) {
    return userIdsByToken.emplace(Engine::Random::NewGuid(), std::move(userId)).first->first;
}

ICloudAuth::UserPointer LocalCloudAuth::SetCurrentUser(UserPointer user) {
    // Compares pointers, not ids: each sign-in makes a new object and so raises the event, even
    // for the same account. Signing out twice raises it once. Handlers already see the new user.
    if (std::exchange(currentUser, user) != user) {
        OnStateChanged.Raise();
    }
    return user;
}

Engine::Task<Engine::Data> LocalCloudFunctions::CallAsync(std::string name, Engine::Data argument) {
    co_await Reach("functions");
    if (name != "getCustomAuthTokenCall") {
        throw CloudError(Rejected, "There is no function " + name);
    }
    if (!argument.IsText() || !BelongsToThisDevice(argument.AsText())) {
        throw CloudError(Rejected, "The caller is not that user.");
    }
    Engine::Data::Map answer;
    // In the state "empty" the answer is a map without a token, which callers have to cope with.
    if (Platform::Condition("functions") != "empty") {
        answer.emplace_back("token", auth->IssueCustomToken(argument.AsText()));
    }
    co_return Engine::Data(std::move(answer));
}
