#pragma once

#include "engine/scene/Component.h"
#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Camera;
class Label;
} // namespace Engine

/// The number that rises over an engineer's head when coins are earned. However fast the coins come, the numbers stay
/// readable: one that would start over another on its way up with the same multiplier is added to it instead, and none
/// rises under or over a button, a text of the interface or the tab bar.
class FloatingProductionText final : public Engine::Component {
public:
    /// A multiplier above 1 gets a line of its own.
    void SetText(const Number& amount, float multiplier);
    /// Starts the rise over a worker who stands here, cutting short one that is under way.
    void MoveText(Engine::Vec3 position);

    bool IsRising() const { return isRising; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void OnRemove() override;
    Engine::Routine Rise();
    /// Takes in what another engineer just earned beside this number on its way up.
    void Add(const Engine::Camera& camera, const Number& more);
    void ShowText();
    void Hide();

    /// Where the text shows on the screen while its object stands at `position`.
    std::optional<Engine::Rect> ScreenBox(const Engine::Camera& camera, Engine::Vec3 position);
    /// The start of a rise moved sideways off the buttons and the other rising numbers, or none without room.
    std::optional<Engine::Vec3> ClearStart(const Engine::Camera& camera, Engine::Vec3 start);

    Engine::Ref<Engine::Label> productionText;
    UniqueCoroutine moveTextRoutine{*this};
    Number amount;
    float multiplier = 1;
    Engine::Vec3 riseStart{0};
    /// How far the rise was moved aside.
    Engine::Vec3 shift{0};
    bool isRising = false;
};
