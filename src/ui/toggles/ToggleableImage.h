#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

/// An image that shows another sprite while its control is on.
struct ToggleableImage {
    void Describe(Engine::Fields& fields);
    void Toggle(bool active) const;

    Engine::Ref<Engine::Image> target;
    const Engine::Sprite* selectedSprite = nullptr;
};
