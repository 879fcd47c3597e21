#pragma once

#include "foundation/Number.h"

/// Something on offer. Whatever the simulation buys is a level of something, so buying it counts that up.
struct Purchase {
    Number price;
    int* level = nullptr;
};
