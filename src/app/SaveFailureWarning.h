#pragma once

#include "engine/core/Task.h"
#include "ui/localization/ScriptLocalization.h"

/// Tells the player, once in a run for each cause, that the game cannot be saved: the disk is full, or the save folder
/// refuses to be written.
class SaveFailureWarning : public Engine::Tracked {
public:
    SaveFailureWarning();

private:
    void ShowDiskFullWarning();
    void ShowReadOnlyWarning();
    static Engine::Routine ShowWhenHudIsUp(ScriptLocalization::Term title, ScriptLocalization::Term description);

    bool wasDiskFullShown = false;
    bool wasReadOnlyShown = false;
};
