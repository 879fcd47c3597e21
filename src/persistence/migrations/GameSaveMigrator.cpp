/*
 * Applies a step to a save that is older than it, and builds the steps that visit each hangar.
 */
#include "persistence/migrations/GameSaveMigrator.h"

#include "engine/core/Log.h"
#include "persistence/GameSaveModel.h"

void GameSaveMigrator::Migrate(GameSaveModel& gameSave) const {
    // A step for 1.22.0 runs on a 1.21.0 save but not on a 1.22.0 one. The version is not raised
    // here, so later steps still compare with the loaded one.
    if (gameSave.VersionProperty() < version) {
        migrationFn(gameSave);
        Engine::Log::Info("{} migrated from {} to {}", Engine::EnumName(type), gameSave.VersionProperty(), version);
    }
}

GameSaveMigrator GameInfoMigrator(std::string_view targetVersion, void (*change)(GameSaveModel&, GameInfoModel&)) {
    // Captures the function pointer by value, because the step keeps the lambda after this call
    // has returned.
    const auto changeAll = [change](GameSaveModel& gameSave) {
        for (GameInfoModel& hangar : gameSave.GameInfoModels()) {
            change(gameSave, hangar);
        }
    };
    return {targetVersion, changeAll, MigrationType::GameInfo};
}

MigrationAbortAndWipeSaveException::MigrationAbortAndWipeSaveException(const SemanticVersion& from,
                                                                       const SemanticVersion& to,
                                                                       std::string_view reason)
    : runtime_error(fmt::format("Aborting migration from {} to {}. Reason: {}", from, to, reason)) {}
