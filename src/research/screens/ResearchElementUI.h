#pragma once

#include "engine/scene/Component.h"
#include "production/wallets/Currency.h"

class ActiveResearch;
class ButtonClickRepeater;
class ContinuousFillBarUI;

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// One research in a list. A price in coins is paid at once, and again and again while the button is held; any other
/// asks first.
class ResearchElementUI final : public Engine::Component {
public:
    Engine::Ref<ActiveResearch> Research() const { return research; }
    void Setup(ActiveResearch& newResearch);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void ShowPrice();
    void EvaluateButton();
    void PromptUpgrade();
    void Upgrade();

    Engine::Ref<Engine::Label> researchTitle;
    Engine::Ref<Engine::Label> researchDescription;
    Engine::Ref<Engine::Label> researchCost;
    Engine::Ref<Engine::Label> currentBonus;
    Engine::Ref<Engine::Image> researchCostIcon;
    Engine::Ref<Engine::Image> researchIcon;
    Engine::Ref<ButtonClickRepeater> upgradeButton;
    Engine::Ref<Engine::SceneObject> upgradeButtonComplete;
    Engine::Ref<Engine::Image> background;
    std::vector<Engine::Color> backgroundColors;
    Engine::Ref<ContinuousFillBarUI> fillBar;

    Engine::Ref<ActiveResearch> research;
    Currency currentCost;
};
