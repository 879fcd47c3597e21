#pragma once

#include "ui/hud/BadgedCommandTableTab.h"
#include "ui/widgets/BaseNotification.h"

/// The leaders' tab, which is locked until the tutorial has brought the first leader.
class CollectionCenterTab final : public BadgedCommandTableTab {
public:
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnCreate() override;
};

/// Counts, on that tab, the leaders who have the cards for their next level.
class SuperWorkerNotifications final : public BaseNotification {
private:
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void EvaluateNotifications() override;
    void AddListeners() override;
    void RemoveListeners() override;
};
