/*
 * Simulates a social login whose outcome rests on a consent answer, and answers queries with
 * profiles built from invented people. LogInAsync gets the consent, remembers it, issues a token
 * with the granted permissions and then plants the friends' statistics in the simulated storage.
 * QueryAsync works from that token: its user id names the player, and its permissions decide
 * whether friends are included. Logging out drops both the token and the remembered consent, so
 * the next login may ask again.
 */
#include "platform/accounts/local/LocalSocialNetwork.h"

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/system/Files.h"
#include "engine/system/Gzip.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "platform/SimulatedSheet.h"
#include "platform/accounts/WebClient.h"
#include "platform/accounts/local/LocalCloudStorage.h"
#include "platform/accounts/local/SimulatedAccounts.h"

using Engine::Data;

namespace {

constexpr std::string_view ConsentKey = "SimulatedSocialConsent";
constexpr std::string_view Accept = "accept";
constexpr std::string_view Withhold = "withhold";

struct Person {
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("name", name);
        fields("picture", picture);
        fields("stats", stats);
    }

    // Nests the picture as picture.data.url. A picture named Fox gets an address of
    // SimulatedPictureScheme followed by Fox, which LocalWebClient draws from the sprite
    // Friends/Fox; an empty name marks a silhouette.
    Data::Map ToProfile() const {
        const Data::Map image{{"url", Data(fmt::format("{}{}", IWebClient::SimulatedPictureScheme, picture))},
                              {"is_silhouette", Data(picture.empty())},
                              {"cache_key", Data(picture)}};
        return {{"id", Data(id)}, {"first_name", Data(name)}, {"picture", Data(Data::Map{{"data", Data(image)}})}};
    }

    std::string id;
    std::string name;
    std::string picture;
    /// Null for someone who does not play.
    Data stats;
};

std::vector<Person> Friends() {
    return Engine::Assets::ReadJson<std::vector<Person>>("GameData/SimulatedFriends.json");
}

void PublishFriendsStats() {
    for (const Person& person : Friends()) {
        const std::string path = fmt::format("socialUser/{}.json.gzip", person.id);
        // Someone who does not play gets no object, and one that exists is left alone, so whatever
        // was stored there since survives further logins.
        if (!person.stats.IsNull() && !Engine::Files().Exists(LocalCloudStorage::FileOf(path))) {
            LocalCloudStorage::Plant(path, Engine::Gzip::Compress(person.stats.ToJson()));
        }
    }
}

// The answer comes from the condition first, then from the remembered consent, and from the sheet
// only when neither gives one. The caller takes everything but "accept" and "withhold" as a
// cancellation.
Engine::Task<std::string> AskForConsent(std::string playerName) {
    if (!Platform::IsWorking("social")) {
        co_return Platform::Condition("social");
    }
    if (Engine::Preferences::Has(ConsentKey)) {
        co_return Engine::Preferences::GetString(ConsentKey);
    }
    const auto sheet = SimulatedSheet::Show("UI/Platform/SocialLoginSheet");
    sheet->SetText("Player", playerName);
    co_await Engine::Until([sheet] { return sheet->GivenAnswer() != SimulatedSheet::Answer::None; });
    sheet->Object().Destroy();
    if (sheet->GivenAnswer() == SimulatedSheet::Answer::Dismissed) {
        co_return "cancel";
    }
    co_return std::string(sheet->GetInChildren<Engine::Toggle>()->IsOn() ? Accept : Withhold);
}

} // namespace

Engine::Task<ISocialNetwork::LoginResult> LocalSocialNetwork::LogInAsync(std::vector<std::string> readPermissions) {
    co_await Engine::NextFrame();
    if (!Platform::CanReach("social")) {
        co_return LoginResult{.error = "The social network cannot be reached."};
    }
    const SimulatedAccounts accounts = SimulatedAccounts::Read();
    const std::string consent = co_await AskForConsent(accounts.socialName);
    if (consent != Accept && consent != Withhold) {
        // Cancelling leaves an earlier token and the remembered consent as they were.
        co_return LoginResult{.isCancelled = true};
    }
    // An answer that came from the condition is remembered too, and goes on applying after the
    // condition is lifted.
    Engine::Preferences::SetString(ConsentKey, consent);
    if (consent == Withhold) {
        // Withholding still logs the player in, but with no permissions, so QueryAsync leaves the
        // friends out.
        readPermissions.clear();
    }
    token = AccessToken{Engine::Random::NewGuid(), accounts.socialId, std::move(readPermissions)};
    PublishFriendsStats();
    co_return LoginResult{};
}

void LocalSocialNetwork::LogOut() {
    token.reset();
    Engine::Preferences::Delete(ConsentKey);
}

Engine::Task<ISocialNetwork::QueryResult> LocalSocialNetwork::QueryAsync(std::string) {
    // Copied before the wait, because LogOut may reset the token during that frame.
    const std::optional<AccessToken> asker = token;
    co_await Engine::NextFrame();
    if (!asker || !Platform::CanReach("social")) {
        co_return QueryResult{.error = "The social network did not answer."};
    }
    Data::Map profile = Person{asker->userId, SimulatedAccounts::Read().socialName, "Player"}.ToProfile();
    if (std::ranges::count(asker->permissions, "user_friends") > 0) {
        Data::List friends;
        for (const Person& person : Friends()) {
            if (person.id != asker->userId) {
                friends.emplace_back(person.ToProfile());
            }
        }
        // With the permission the key is there even for an empty list; without it the key is
        // missing.
        profile.emplace_back("friends", Data::Map{{"data", Data(std::move(friends))}});
    }
    co_return QueryResult{.json = Data(std::move(profile)).ToJson()};
}
