#pragma once

#include "engine/core/Task.h"
#include "persistence/PersistenceFileManager.h"

#include <set>

/// Tells the player, once in a run for each cause, that the game cannot be saved and what would let it: the disk is
/// full, the save folder refuses to be written, the file grew past a size limit, something is in the way of the save
/// folder, its path is too long, or the device failed. Also, once, that the link of the save leads elsewhere since it
/// was read, so that the game saves to the file that it read; and of each file that arrived in the save's place, what
/// it holds and where it is kept, until the player has read it, a start after a game that ended first included.
class SaveFailureWarning : public Engine::Tracked {
public:
    SaveFailureWarning();

private:
    using WriteFailure = PersistenceFileManager::WriteFailure;

    void ShowWarning(WriteFailure failure);
    void ShowDiskFullWarning();
    static Engine::Routine ShowWhenHudIsUp(WriteFailure failure);
    static Engine::Routine ShowLinkWhenHudIsUp(std::string link, std::string file);
    static Engine::Routine ShowArrivalWhenHudIsUp(std::string file, std::string kept);

    std::set<WriteFailure> shownFailures;
    std::set<std::string> shownArrivals;
    bool isLinkShown = false;
};
