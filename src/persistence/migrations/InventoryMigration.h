#pragma once

class GameSaveModel;

/// The parts of the player's migration steps that work on the inventory. None of them needs a game session.
namespace InventoryMigration {

/// One chest for every fifteen launches from before launches paid any.
void GrantLaunchChests(GameSaveModel& gameSave);

/// The change from hired workers to leaders: retired items are renamed or removed, all loot boxes are opened, and the
/// workers become leader cards.
void ReworkForLeaders(GameSaveModel& gameSave);

} // namespace InventoryMigration
