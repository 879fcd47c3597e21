/*
 * Sets a button's flag and repaints its graphics, hidden ones included, so that parts shown later
 * already match.
 */
#include "ui/widgets/ControlTint.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

void ControlTint::SetInteractable(Engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
    for (const auto& graphic : button.GetAllInChildren<Engine::Graphic>(Engine::Search::IncludeInactive)) {
        graphic->SetColor(interactable ? Engine::Color::White() : DisabledColor);
    }
}
