#pragma once

class GameSession;

namespace FirstScreen {

/// Lifts the black overlay from a session that has just been built. The game opens on the universe map during the
/// tutorial's greeting and once there is more than one planet to choose from, and in the hangar in between.
void Show(GameSession& session);

} // namespace FirstScreen
