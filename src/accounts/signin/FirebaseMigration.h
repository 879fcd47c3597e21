#pragma once

#include "engine/core/Task.h"

class GameSaveFile;

/// Recovers what early versions stored in the cloud under an account that is no longer used.
namespace FirebaseMigration {

/// Signs the cloud identity in as that account for a moment, and then as the device's again. Gives the old account's
/// save, or null; the local save and both cloud saves are left alone.
Engine::Task<std::shared_ptr<GameSaveFile>> TryRestoreIOSObsoleteSave();

/// Meanwhile the cloud identity is not the player's own, and nothing may be compared with its save.
bool IsInProgress();

} // namespace FirebaseMigration
