#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
class BaseWorkArea;

/// One row of figures: an icon, a name, the value now and what an upgrade would add.
class WorkAreaInfoElement final : public Engine::Component {
public:
    void Setup(const Engine::Sprite* sprite, std::string_view name, std::string_view value, std::string_view gain);
    void UpdateCurrentValue(std::string_view text);
    void UpdateIncreaseValue(std::string_view text);
    void SetValueIncreaseActive(bool active);

    /// These colour the name and the value, never the gain.
    void SetColor(Engine::Color color);
    void SetDefaultColor() { SetColor(defaultColor); }
    void SetBottleneckColor() { SetColor(bottleneckColor); }
    void SetBoostedColor();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::Label> valueText;
    Engine::Ref<Engine::Label> valueIncreaseText;
    /// Sibling rows take these in turn.
    std::vector<Engine::Color> backgroundColors;
    Engine::Color bottleneckColor{1, 0.3909038f, 0, 1};
    Engine::Color defaultColor = Engine::Color::White();
};

/// The upgrade panel's three figures, and what the chosen levels add to the first two once bought, new workers
/// included.
class WorkAreaInfo final : public Engine::Component {
public:
    void Setup(const BaseWorkArea& workArea, int nextBalanceIncrease);
    void EnableBottleneckIndicator() { productionPerSecond->SetBottleneckColor(); }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<WorkAreaInfoElement> productionPerSecond;
    Engine::Ref<WorkAreaInfoElement> workLoad;
    Engine::Ref<WorkAreaInfoElement> workCycle;
};
