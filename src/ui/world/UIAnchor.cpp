/*
 * Puts its element at the target's pivot on the screen, at once when a target is set and again in
 * each late tick.
 */
#include "ui/world/UIAnchor.h"

#include "engine/ui/Canvas.h"

ENGINE_REGISTER(UIAnchor);

void UIAnchor::Describe(Engine::Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("offset", offset);
}

Engine::Ref<Engine::SceneObject> UIAnchor::TargetTransform() const {
    return target ? &target->Object() : nullptr;
}

void UIAnchor::SetTargetTransform(Engine::SceneObject& newTarget) {
    SetTargetRectTransform(newTarget.Get<Engine::RectTransform>());
}

void UIAnchor::SetTargetRectTransform(Engine::Ref<Engine::RectTransform> newTarget) {
    target = newTarget;
    Place();
}

void UIAnchor::Place() {
    SetEnabled(target);
    if (target) {
        const Engine::Rect area = target->ScreenRect();
        // An area from (100, 200) sized (80, 40) with a pivot of (0.5, 0.5) gives (140, 220),
        // before the scaled offset.
        Object().SetPosition({area.min + area.Size() * target->Pivot() + offset * Engine::Canvas::ScaleFactor(), 0});
    }
}
