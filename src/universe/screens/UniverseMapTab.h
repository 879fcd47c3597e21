#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/hud/BaseCommandTableTab.h"
#include "ui/widgets/BaseNotification.h"

/// Puts a badge on the map's tab when the next hangar can be bought.
class HangarNotifications final : public BaseNotification {
private:
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void EvaluateNotifications() override;
    Engine::Routine EvaluateSoon();

    UniqueCoroutine evaluateRoutine{*this};
};

/// The command table's tab that opens the universe map.
class UniverseMapTab final : public BaseCommandTableTab {
public:
    void OnSelect() override;
    void OnDeselect() override;

    ::HangarNotifications& HangarNotifications();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void InitializeNotifications();

    bool started = false;
};
