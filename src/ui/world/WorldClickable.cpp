/*
 * A pointer click counts only after a fresh press with no drag since, and uses that press up.
 */
#include "ui/world/WorldClickable.h"

ENGINE_REGISTER(WorldClickable);

void WorldClickable::Click() {
    OnTap({});
    OnClick.Raise();
}

void WorldClickable::OnPointerClick(Engine::PointerEvent& event) {
    if (isInteractable && clickValid) {
        clickValid = false;
        OnTap(event);
        OnClick.Raise();
    }
}
