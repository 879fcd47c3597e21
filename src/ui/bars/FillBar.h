/*
 * Lets a caller set how full one image is, by ratio; the component keeps no progress itself.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

/// An image that fills up.
class FillBar final : public Engine::Component {
public:
    void UpdateFillBar(float ratio);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> fillBar;
};
