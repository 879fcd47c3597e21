/*
 * Applies groups and clips to the WidgetState they are handed, and does nothing while they are
 * disabled. The interaction lock is not part of that state, so AllowsInteraction climbs the
 * parents for it.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Clip);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", isInteractable);
    fields.Optional("touchable", isTouchable);
    fields.Animated("alpha", this, &CanvasGroup::SetAlpha);
    fields.Animated("interactable", this, &CanvasGroup::SetInteractable);
    fields.Animated("touchable", this, &CanvasGroup::SetTouchable);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        if (const auto group = step->Get<CanvasGroup>(); group && group->IsEnabled() && !group->isInteractable) {
            return false;
        }
    }
    return true;
}

void CanvasGroup::Influence(WidgetState& state) const {
    if (IsEnabled()) {
        // Alphas multiply: a group at 0.5 turns 0.5 into 0.25. Touchability can be taken away
        // here, but not given back.
        state.alpha *= alpha;
        state.isTouchable &= isTouchable;
    }
}

void Clip::Influence(WidgetState& state) const {
    if (IsEnabled()) {
        state.visibleArea = state.VisiblePartOf(Rectangle());
    }
}

} // namespace Engine
