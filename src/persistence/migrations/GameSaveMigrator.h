#pragma once

#include "engine/core/Enum.h"
#include "foundation/SemanticVersion.h"

#include <functional>
#include <stdexcept>
#include <vector>

class GameSaveModel;
struct GameInfoModel;

/// The part of the save that a step changes.
enum class MigrationType { GameSession = 0, GameInfo = 1, Player = 2 };

inline Engine::EnumTable<MigrationType> NamesOf(MigrationType) {
    using enum MigrationType;
    return {{GameSession, "GameSession"}, {GameInfo, "GameInfo"}, {Player, "Player"}};
}

/// One change of the save's meaning, under the version that brought it.
struct GameSaveMigrator {
    GameSaveMigrator(std::string_view targetVersion, std::function<void(GameSaveModel&)> change, MigrationType newType)
        : version(targetVersion), type(newType), migrationFn(std::move(change)) {}

    /// Does nothing unless the save is older than this step.
    void Migrate(GameSaveModel& gameSave) const;

    SemanticVersion version;
    MigrationType type;
    std::function<void(GameSaveModel&)> migrationFn;
};

/// A step that is applied to each hangar record in turn.
GameSaveMigrator GameInfoMigrator(std::string_view targetVersion, void (*change)(GameSaveModel&, GameInfoModel&));

/// Thrown by a step that finds the save beyond use. The player starts a new game.
struct MigrationAbortAndWipeSaveException : std::runtime_error {
    MigrationAbortAndWipeSaveException(const SemanticVersion& from, const SemanticVersion& to, std::string_view reason);
};

/// The steps of each type, oldest first.
namespace GameSessionMigration {
std::vector<GameSaveMigrator> Migrations();
}

namespace GameInfoMigration {
std::vector<GameSaveMigrator> Migrations();
}

namespace PlayerMigration {
std::vector<GameSaveMigrator> Migrations();
}
