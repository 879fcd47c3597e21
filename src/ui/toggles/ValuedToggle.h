#pragma once

#include "engine/ui/Toggle.h"

/// An engine toggle that stands for a number. Its graphic stays visible, and changes its sprite instead of fading.
class ValuedToggle final : public Engine::Toggle {
public:
    int Value() const { return value; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnValueChange(bool on);

    int value = 0;
    const Engine::Sprite* selectedSprite = nullptr;
};
