#pragma once

#include "engine/core/Task.h"

/// Tells the player, once in a run, that the game cannot be saved because the disk is full.
class DiskFullWarning : public Engine::Tracked {
public:
    DiskFullWarning();

private:
    void ShowDiskFullWarning();
    static Engine::Routine ShowWhenHudIsUp();

    bool wasShown = false;
};
