#pragma once

class Driver;

/// Taps, drags, presses the back key and goes away at random, with the game's own seeded numbers.
void Monkey(Driver& driver, int actions);
