/*
 * Lays the selected sprite over the target image while the control is on, and passes null to take
 * it off.
 */
#include "ui/toggles/ToggleableImage.h"

#include "engine/ui/Image.h"

void ToggleableImage::Describe(Engine::Fields& fields) {
    fields("target", target);
    fields("selectedSprite", selectedSprite);
}

void ToggleableImage::Toggle(bool active) const {
    target->SetOverrideSprite(active ? selectedSprite : nullptr);
}
