#pragma once

class GameSaveModel;

/// A save can be readable and still hold what no game could have written, or what this version no longer has. These
/// bring such values to the nearest ones that the game can work with, and leave a sound save exactly as it is.
namespace SaveRepair {

/// Keeps counts far from overflowing, and from making a loop over them endless. Suits a save of any version.
void BoundCounts(GameSaveModel& save);

/// That, and whatever else the game looks up in its tables. For a migrated save.
void Repair(GameSaveModel& save);

} // namespace SaveRepair
