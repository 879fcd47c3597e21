#pragma once

class GameSession;

namespace FirstScreen {

/// Lifts the black overlay from a session that has just been built. The game opens on the universe map during the
/// tutorial's greeting and once there is more than one planet to choose from, and in the hangar in between. When a
/// new game has taken the place of a save that could not be used, the player is told first that it was kept.
void Show(GameSession& session);

/// Whether the first screen, or the map, has come and is in view: a screen that went up before would lie beneath it,
/// and closing the one would close the other.
bool HasCome();

} // namespace FirstScreen
