/*
 * Takes a loaded save through the registered steps and stamps it with the running version at the
 * end. Saves that are too old are turned away first, and a step that abandons the save has it
 * swapped for a fresh one. The version stays as loaded until the last step is done, because each
 * step compares itself with it and would skip itself if the stamp came sooner.
 */
#include "persistence/migrations/GameSaveMigration.h"

#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "foundation/ScopedFlag.h"
#include "persistence/GameSaveModel.h"
#include "persistence/SaveRepair.h"
#include "persistence/migrations/GameSaveMigrator.h"

namespace {

bool isMigrationInProgress = false;

/// Steps that are equal in version and type keep the order in which they are registered.
std::multimap<std::pair<SemanticVersion, MigrationType>, GameSaveMigrator> StepsInOrder() {
    std::multimap<std::pair<SemanticVersion, MigrationType>, GameSaveMigrator> steps;
    for (const auto& registry :
         {GameSessionMigration::Migrations(), GameInfoMigration::Migrations(), PlayerMigration::Migrations()}) {
        for (const GameSaveMigrator& step : registry) {
            steps.emplace(std::pair(step.version, step.type), step);
        }
    }
    return steps;
}

void RunSteps(GameSaveModel& gameSave) {
    SaveRepair::BoundCounts(gameSave);
    const ScopedFlag inProgress(isMigrationInProgress);
    // The 1.22.0 hangar step, for example, comes after the 1.22.0 session step and before the
    // player's.
    for (const auto& [order, step] : StepsInOrder()) {
        step.Migrate(gameSave);
    }
}

} // namespace

SaveTooOldException::SaveTooOldException(const SemanticVersion& version, const SemanticVersion& oldestSupported)
    : runtime_error(
          fmt::format("Aborting migration from {} to {}. Reason: Support for versions prior to {} was deprecated",
                      version, oldestSupported, oldestSupported)) {}

SemanticVersion GameSaveMigration::Migrate(GameSaveModel& gameSave) {
    // Copied now, because the stamp below overwrites it and the caller is told the old one.
    const SemanticVersion loadedVersion = gameSave.VersionProperty();
    if (const SemanticVersion oldestSupported("1.12.0"); loadedVersion < oldestSupported) {
        throw SaveTooOldException(loadedVersion, oldestSupported);
    }
    try {
        RunSteps(gameSave);
    } catch (const MigrationAbortAndWipeSaveException& abandoned) {
        Engine::Log::Warning("{}", abandoned.what());
        // Replacing the whole model also discards what earlier steps had changed.
        gameSave = GameSaveModel();
        return SemanticVersion::ZeroVersion;
    }
    gameSave.SetVersionProperty(ApplicationSession::Version());
    gameSave.UpdateVersionHistory();
    return loadedVersion;
}

bool GameSaveMigration::IsMigrationInProgress() {
    return isMigrationInProgress;
}
