/*
 * Simulates signing in to a games service, and keeps scores and achievements in memory with
 * GamesService.json behind them. Signing in loads the records on a worker and then sets the
 * player, whose name is the key for later reports. Report changes the record in memory at once and
 * leaves the answer to the next frame, where the first Answer of a batch writes for the others.
 * The views are fed from the same memory. SimulatedLocalPlayer stands apart and takes just an id
 * from SimulatedAccounts.
 */
#include "platform/accounts/local/LocalGamesService.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"
#include "platform/accounts/local/GamesServiceViews.h"
#include "platform/accounts/local/SimulatedAccounts.h"

namespace {

// Progress from which ShowAchievements shows an achievement as reached: 100 counts, 99.5 does not.
constexpr double Complete = 100;

std::filesystem::path RecordsFile() {
    return Engine::Application::CloudFolder() / "GamesService.json";
}

} // namespace

Engine::Task<PlayerSignInResult> LocalGamesService::SignInAsync() {
    co_await Engine::NextFrame();
    if (!Platform::CanReach("games")) {
        co_return PlayerSignInResult{false, "The games service cannot be reached."};
    }
    records = co_await Engine::Worker::Run(&ReadRecords);
    player = SimulatedAccounts::Read().gamesPlayer;
    authCode = Engine::Random::NewGuid();
    co_return PlayerSignInResult{IsSignedIn()};
}

std::string LocalGamesService::ServerAuthCode() const {
    // SignOut leaves authCode in place, so the sign-in is checked here as well.
    return IsSignedIn() && Platform::Condition("games") != "no-code" ? authCode : "";
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, ReportCallback callback) {
    // A missing entry starts at 0, so 300 followed by 250 stays 300, and a first report of -5 is
    // kept as 0.
    Report([&](Record& record) { record.scores[leaderboardId] = std::max(record.scores[leaderboardId], score); },
           std::move(callback));
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress, ReportCallback callback) {
    // Progress cannot fall: with 40 recorded, a report of 25 writes 40 again.
    const double furthest = std::max(AchievementProgress(achievementId), progress);
    Report([&](Record& record) { record.achievements[achievementId] = furthest; }, std::move(callback));
}

double LocalGamesService::AchievementProgress(const std::string& achievementId) const {
    const auto record = records.find(player);
    if (record == records.end() || !record->second.achievements.contains(achievementId)) {
        return 0;
    }
    return record->second.achievements.at(achievementId);
}

void LocalGamesService::Report(const std::function<void(Record&)>& change, ReportCallback callback) {
    const bool isTaken = IsSignedIn() && Platform::CanReach("games");
    if (isTaken) {
        change(records[player]);
        hasUnstoredReports = true;
    }
    Engine::Spawn(*this, Answer(isTaken, std::move(callback)));
}

Engine::Routine LocalGamesService::Answer(bool isTaken, ReportCallback callback) {
    // A session begins by reporting all that it has earned; one write is enough for them.
    co_await Engine::NextFrame();
    // The first answer after a batch takes the flag; the rest find it false and go straight to
    // their callbacks.
    if (std::exchange(hasUnstoredReports, false) && IsSignedIn()) {
        Engine::Worker::Post([name = player, record = records[player]] {
            // The file is read again and just this player's record replaced, so that other
            // players' entries stay. The worker holds copies of the name and record, as the
            // members may change meanwhile.
            Records stored = ReadRecords();
            stored[name] = record;
            Engine::Files().WriteAtomically(RecordsFile(), Engine::ToJson(stored));
        });
    }
    if (callback) {
        callback(isTaken);
    }
}

LocalGamesService::Records LocalGamesService::ReadRecords() {
    try {
        return Engine::FromJson<Records>(Engine::ReadOrSetAside(RecordsFile()).value_or("{}"), {.isStored = true});
    } catch (const std::exception& error) {
        Engine::Log::Warning("The games service's records are unreadable: {}", error.what());
        return {};
    }
}

void LocalGamesService::ShowAchievements() {
    if (!IsSignedIn()) {
        GamesServiceViews::ShowSignedOut();
        return;
    }
    GamesServiceViews::ShowAchievements([this](const std::string& id) { return AchievementProgress(id) >= Complete; });
}

void LocalGamesService::ShowLeaderboard() {
    if (!IsSignedIn()) {
        GamesServiceViews::ShowSignedOut();
        return;
    }
    // The game has one leaderboard.
    std::map<std::string, std::int64_t> scores{{player, 0}};
    // The player starts at 0 and so is listed before any report; other players without a score are
    // left out.
    for (const auto& [name, record] : records) {
        if (!record.scores.empty()) {
            scores[name] = record.scores.begin()->second;
        }
    }
    GamesServiceViews::ShowLeaderboard(std::move(scores), player);
}

void LocalGamesService::Record::Describe(Engine::Fields& fields) {
    fields("scores", scores);
    fields("achievements", achievements);
}

Engine::Task<PlayerSignInResult> SimulatedLocalPlayer::SignInAsync() {
    co_await Engine::NextFrame();
    if (!Platform::CanReach("local-player")) {
        co_return PlayerSignInResult{false, "The local player cannot be signed in."};
    }
    // An empty id in SimulatedAccounts gives a failed sign-in without an error text.
    id = SimulatedAccounts::Read().localPlayer;
    co_return PlayerSignInResult{IsSignedIn()};
}
