#pragma once

#include "foundation/SemanticVersion.h"

class GameSaveModel;

/// Brings a save that an older version wrote up to date, before anything else sees it. Every step that is registered
/// under a later version than the save's runs, ordered by version, and within one by session, hangars, player.
namespace GameSaveMigration {

/// Returns the version that the save had. One that is too old, or that a step abandons, becomes a new game and counts
/// as version zero. Any other error leaves the model half migrated, and is passed on.
SemanticVersion Migrate(GameSaveModel& gameSave);

/// Analytics stay silent meanwhile: what the steps grant is nothing that the player did.
bool IsMigrationInProgress();

} // namespace GameSaveMigration
