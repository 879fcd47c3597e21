/*
 * Holds the saved records, hands out the one for a hangar, and checks and repairs what was read.
 * Reading fills the fields first and then runs Parse, which settles the version, rejects a model
 * without one and removes repeated hangars. The clock methods pass the game clock between the
 * session's record and the engine, in on adoption and out on stamping.
 */
#include "persistence/GameSaveModel.h"

#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

GameSaveModel::GameSaveModel() : id(Engine::Random::NewGuid()) {
    // The usual 36-character form of a GUID keeps 32 characters without its dashes.
    std::erase(id, '-');
    SetVersionProperty(ApplicationSession::Version());
}

void GameSaveModel::SetVersionProperty(const SemanticVersion& newVersion) {
    version = newVersion;
    gameSessionModel.version = newVersion;
}

void GameSaveModel::UpdateVersionHistory() {
    if (std::ranges::find(versionHistory, ApplicationSession::Version()) == versionHistory.end()) {
        versionHistory.push_back(ApplicationSession::Version());
    }
}

// Returns the first match or appends a record. The list is a deque, so appending leaves references
// to earlier records valid.
GameInfoModel& GameSaveModel::GetGameInfo(HangarId hangarId) {
    const auto found = std::ranges::find(gameInfoModelsList, hangarId, &GameInfoModel::hangarId);
    if (found != gameInfoModelsList.end()) {
        return *found;
    }
    GameInfoModel& added = gameInfoModelsList.emplace_back();
    added.hangarId = hangarId;
    return added;
}

void GameSaveModel::UpdateGameInfo(const GameInfoModel& model) {
    // Callers may pass the very record that is stored here; the address check then skips a
    // pointless self-assignment. For a hangar not yet listed, GetGameInfo adds the record that is
    // filled here.
    if (GameInfoModel& stored = GetGameInfo(model.hangarId); &stored != &model) {
        stored = model;
    }
}

std::string GameSaveModel::ToJson(bool minify) const {
    return Engine::ToJson(*this, minify);
}

std::vector<Engine::DateTime> GameSaveModel::TimesThatHadCome() const {
    std::vector<Engine::DateTime> times;
    for (const GameInfoModel& hangar : gameInfoModelsList) {
        // Hangars store this time in binary form, unlike the dates below.
        times.push_back(Engine::DateTime::FromBinary(hangar.lastGameTime));
    }
    for (const auto& boost : gameSessionModel.activeIncomeBoosts) {
        // The lists of boosts and missions may hold null entries, which give no time.
        if (boost) {
            times.push_back(boost->startDate);
        }
    }
    const PlayerMissionsModel& missions = playerModel.missions;
    for (const auto& mission : missions.dailyMissions) {
        if (mission) {
            times.push_back(mission->startDate);
        }
    }
    times.push_back(missions.dailyMissionFreeReplaceDate);
    const OffersModel& offers = gameSessionModel.offersModel;
    times.insert(times.end(), {offers.piggyBankOfferModel.lastOfferDate, offers.regionalBundleOfferModel.lastOfferDate,
                               offers.bundleReminderOfferModel.lastOfferDate});
    return times;
}

void GameSaveModel::AdoptClock() const {
    // Changes the engine's clock and not this model, hence const.
    Engine::GameClock::Adopt(gameSessionModel.gameClock, gameSessionModel.formerWallClock, TimesThatHadCome());
}

void GameSaveModel::StampClock() {
    gameSessionModel.gameClock = Engine::GameClock::Reading();
}

void GameSaveModel::Describe(Engine::Fields& fields) {
    if (fields.IsReading()) {
        // The constructor has already set the running version. Without this reset, a document with
        // no version would pass for a current save and slip by the check in Parse.
        version = SemanticVersion::ZeroVersion;
    }
    fields("id", id);
    fields("createdAt", createdAt);
    fields("Version", version);
    fields("versionHistory", versionHistory);
    fields("PlayerModel", playerModel);
    fields("AnalyticsModel", analyticsModel);
    fields("GameSessionModel", gameSessionModel);
    fields("gameInfoModelsList", gameInfoModelsList);
    if (fields.IsReading()) {
        Parse();
    }
}

void GameSaveModel::Parse() {
    // The setter also overwrites the copy that the session's record has just read, so the two
    // agree from here on.
    SetVersionProperty(version.Parse());
    if (version == SemanticVersion::ZeroVersion) {
        throw Engine::DataError("The save has no version.");
    }
    for (SemanticVersion& seen : versionHistory) {
        seen = seen.Parse();
    }
    DropDuplicateHangars();
}

void GameSaveModel::DropDuplicateHangars() {
    // The first record of a hangar is the one that saving has kept up to date.
    std::set<HangarId> seen;
    // insert reports false for an id already seen, so hangars A, B, A keep the first two records.
    // The set is captured by reference because the algorithm may copy the predicate, and all
    // copies must share it.
    const auto isRepeat = [&seen](const GameInfoModel& hangar) { return !seen.insert(hangar.hangarId).second; };
    if (const std::size_t dropped = std::erase_if(gameInfoModelsList, isRepeat); dropped > 0) {
        Engine::Log::Warning("Dropped {} duplicate hangar records from the save.", dropped);
    }
}
