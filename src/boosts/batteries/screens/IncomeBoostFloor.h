#pragma once

#include "foundation/states/ManualStateMachine.h"
#include "ui/world/WorldClickable.h"

namespace Engine {
class Canvas;
}
class IncomeBoostFloorState;

/// The battery bank on the tower's roof. It shows whether boosts are running, and the hangar's screen opens the boost
/// hub when it is tapped.
class IncomeBoostFloor final : public WorldClickable {
public:
    /// Shows the floor, unless the tutorial has yet to introduce batteries or the hangar is not working yet.
    void Setup();

    bool IsVisible() const { return IsActiveSelf(); }
    void SetVisible(bool visible) { SetActive(visible); }
    /// Where the tutorial's hand points.
    Engine::Ref<Engine::SceneObject> BatteryPivot() const { return batteryPivot; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void UpdateStatus();
    void OnWorkAreaUnlocked();

    Engine::Ref<Engine::SceneObject> batteryPivot;
    Engine::Ref<Engine::Canvas> canvas;
    ManualStateMachine<IncomeBoostFloorState> states;
};
