#pragma once

#include "ui/stack/CloseableUI.h"

/// The base of every variant of the roulette's screen.
class BaseBoostRouletteUI : public CloseableUI {
public:
    virtual bool Spinning() const = 0;
};
