/*
 * Rescales the cables in the late tick.
 */
#include "production/areas/ElevatorCables.h"

ENGINE_REGISTER(ElevatorCables);

void ElevatorCables::Describe(Engine::Fields& fields) {
    fields("winch", winch);
}

void ElevatorCables::LateTick() {
    // Winch at 12, object at 5: scale 7.
    Object().SetLocalScale({1, winch->Position().y - Object().Position().y, 1});
}
