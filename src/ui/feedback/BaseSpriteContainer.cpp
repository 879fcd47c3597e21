/*
 * Puts a borrowed icon into a slot and clears the size, position and scale left from its former
 * place.
 */
#include "ui/feedback/BaseSpriteContainer.h"

#include "engine/ui/RectTransform.h"

void BaseSpriteContainer::SetParent(Engine::SceneObject& parent) {
    Object().SetParent(&parent, Engine::Keep::Local);
    AdjustSize();
}

void BaseSpriteContainer::AdjustSize() {
    const auto rect = Get<Engine::RectTransform>();
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    Object().SetLocalScale(Engine::Vec3(1));
}
