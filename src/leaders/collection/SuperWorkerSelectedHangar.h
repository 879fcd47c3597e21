/*
 * Declares a small label that switches between two looks, depending on whether it is given a real
 * hangar.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"

class SuperWorkerView;

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

/// Names a hangar, or says that a leader has none.
class SuperWorkerSelectedHangar final : public Engine::Component {
public:
    void SetupSelectedHangar(const SuperWorkerView& workerInfo);
    // Accepts HangarId::Invalid, which selects the inactive look.
    void SetupHangar(HangarId hangarId);

private:
    void Describe(Engine::Fields& fields) override;

    // The two looks come from the template through Describe and are not changed by the setup
    // methods.
    const Engine::Sprite* activeIcon = nullptr;
    const Engine::Sprite* inactiveIcon = nullptr;
    Engine::Color activeColor;
    Engine::Color inactiveColor;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> hangarNameText;
};
