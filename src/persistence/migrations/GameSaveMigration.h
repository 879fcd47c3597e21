#pragma once

#include "foundation/SemanticVersion.h"

#include <stdexcept>

class GameSaveModel;

/// A save older than any that the steps can bring up to date. It is no game's to write over: it is kept, as an
/// unreadable one is.
struct SaveTooOldException : std::runtime_error {
    SaveTooOldException(const SemanticVersion& version, const SemanticVersion& oldestSupported);
};

/// Brings a save that an older version wrote up to date, before anything else sees it. Every step that is registered
/// under a later version than the save's runs, ordered by version, and within one by session, hangars, player.
namespace GameSaveMigration {

/// Returns the version that the save had. One that a step abandons becomes a new game and counts as version zero. One
/// that is too old throws SaveTooOldException, untouched. Any other error leaves the model half migrated, and is
/// passed on.
SemanticVersion Migrate(GameSaveModel& gameSave);

/// Analytics stay silent meanwhile: what the steps grant is nothing that the player did.
bool IsMigrationInProgress();

} // namespace GameSaveMigration
