#pragma once

#include "engine/core/Task.h"
#include "persistence/PersistenceFileManager.h"

#include <set>

/// Tells the player, once in a run for each cause, that the game cannot be saved and what would let it: the disk is
/// full, the save folder refuses to be written, the file grew past a size limit, something is in the way of the save
/// folder, its path is too long, or the device failed.
class SaveFailureWarning : public Engine::Tracked {
public:
    SaveFailureWarning();

private:
    using WriteFailure = PersistenceFileManager::WriteFailure;

    void ShowWarning(WriteFailure failure);
    void ShowDiskFullWarning();
    static Engine::Routine ShowWhenHudIsUp(WriteFailure failure);

    std::set<WriteFailure> shownFailures;
};
