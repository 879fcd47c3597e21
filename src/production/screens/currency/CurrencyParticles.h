#pragma once

#include "ui/feedback/UIFakeParticles.h"

// The flying icons of the four currencies, each bound for the icon of its own counter in the HUD.

class SoftCurrencyParticles final : public UIFakeParticles {
private:
    Engine::Ref<Engine::SceneObject> Destination() override;
};

class HardCurrencyParticles final : public UIFakeParticles {
private:
    Engine::Ref<Engine::SceneObject> Destination() override;
};

class AdCurrencyParticles final : public UIFakeParticles {
private:
    Engine::Ref<Engine::SceneObject> Destination() override;
};

class SkillCurrencyParticles final : public UIFakeParticles {
private:
    Engine::Ref<Engine::SceneObject> Destination() override;
};
