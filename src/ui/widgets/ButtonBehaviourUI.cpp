/*
 * Extends the engine button's SetInteractable to the canvas groups, whose alpha is overwritten
 * with either 1 or the shared disabled value.
 */
#include "ui/widgets/ButtonBehaviourUI.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/ControlTint.h"

ENGINE_REGISTER(ButtonBehaviourUI);

void ButtonBehaviourUI::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
    for (const auto& group : GetAllInChildren<Engine::CanvasGroup>(Engine::Search::IncludeInactive)) {
        group->SetAlpha(interactable ? 1 : ControlTint::DISABLED_ALPHA);
    }
}
