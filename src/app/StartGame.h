#pragma once

/// Chooses the outside services and opens the loading scene, which does the rest. The engine must be up. Throws a
/// StartRefusal when the save is there but cannot be opened or read.
void StartGame();
