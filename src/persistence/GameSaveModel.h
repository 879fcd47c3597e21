#pragma once

#include "persistence/GameSessionModel.h"
#include "production/PlayerModel.h"
#include "production/hangar/GameInfoModel.h"
#include "services/analytics/AnalyticsModel.h"

#include <deque>

/// The root of every saved record. The managers write straight into these, so the model is always current and a save
/// only has to serialise it. Records keep their addresses for as long as the model lives.
class GameSaveModel {
public:
    /// A new game, of the running version.
    GameSaveModel();
    /// A member-wise copy would share its records with the original; GameSaveFile::Clone() makes a real one.
    GameSaveModel(GameSaveModel&&) = default;
    GameSaveModel& operator=(GameSaveModel&&) = default;

    const std::string& Id() const { return id; }
    Engine::DateTime CreatedAt() const { return createdAt; }

    /// The version that last wrote the save. The session's record has a copy, which the setter keeps equal.
    const SemanticVersion& VersionProperty() const { return version; }
    void SetVersionProperty(const SemanticVersion& newVersion);
    /// Notes the running version in the history, once.
    void UpdateVersionHistory();

    /// One record for each hangar that has been entered.
    std::deque<GameInfoModel>& GameInfoModels() { return gameInfoModelsList; }
    /// A hangar without a record gets one.
    GameInfoModel& GetGameInfo(HangarId hangarId);
    void UpdateGameInfo(const GameInfoModel& model);

    /// Times that had come when the save was written, as each was set by the clock then: the last game of each hangar,
    /// the starts of the running boosts and of the missions, the last free swap and the last timed offers.
    std::vector<Engine::DateTime> TimesThatHadCome() const;
    /// The game clock goes on from what this save says of it, never back (see GameClock::Adopt).
    void AdoptClock() const;
    /// Notes the game clock as it stands, as the game that runs on this save does at each of its writes.
    void StampClock();

    /// Indented, for people to read, unless minified.
    std::string ToJson(bool minify = true) const;
    /// Reading throws DataError for a model without a version: nobody could tell which migrations it needs.
    void Describe(Engine::Fields& fields);

    std::vector<SemanticVersion> versionHistory;
    PlayerModel playerModel;
    AnalyticsModel analyticsModel;
    GameSessionModel gameSessionModel;

private:
    void Parse();
    void DropDuplicateHangars();

    std::string id;
    Engine::DateTime createdAt = Engine::DateTime::UtcNow();
    SemanticVersion version;
    std::deque<GameInfoModel> gameInfoModelsList;
};
