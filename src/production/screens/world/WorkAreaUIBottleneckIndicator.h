#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/Workstation.h"

class BaseWorkArea;

/// Warns that the deliverers or the elevator hold production back, which shows in the next bench of the chain running
/// empty. The first such report after an upgrade is forgiven; the second shows the warning.
class WorkAreaUIBottleneckIndicator final : public Engine::Component {
public:
    static bool AreBottlenecksUnlocked();
    /// Whether the hangar screen shows the warning on this area's button.
    static bool IsShownOver(const BaseWorkArea& area);

    void Setup(BaseWorkArea& area);
    bool IsActive() const { return bottleneckIndicator->IsActiveInHierarchy(); }

private:
    void Describe(Engine::Fields& fields) override;

    void DisableBottleneckIndicator();
    void EvaluateBottleneck(Workstation depleted);
    void OnWorkCycleCompleted();
    void BlameElevator();
    void Report();

    Engine::Ref<Engine::SceneObject> bottleneckIndicator;
    Engine::Ref<BaseWorkArea> workArea;
    bool waitingNextCycle = true;
};
