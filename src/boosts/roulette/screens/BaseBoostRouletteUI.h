#pragma once

#include "ui/stack/CloseableUI.h"

/// The base of every variant of the roulette's screen.
class BaseBoostRouletteUI : public CloseableUI {
public:
    virtual bool Spinning() const = 0;
    /// Called before each save. The prizes of a series live only on the screen, while the cooldown that its last spin
    /// began is saved: once that spin has stopped, and whenever the game ends, the player leaves with what was won, so
    /// that no save holds the one without the other.
    virtual void LeaveBeforeSave() = 0;
};
