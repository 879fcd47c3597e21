#pragma once

/// Chooses the outside services and opens the loading scene, which does the rest. The engine must be up.
void StartGame();
