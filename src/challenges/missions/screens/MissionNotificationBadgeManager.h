#pragma once

#include "challenges/missions/DailyMissionEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <queue>

class MissionNotificationBadgeUI;

/// Tells the player in the HUD when a daily mission crosses a quarter of its goal or reaches it. Notices show one at a
/// time, and those that come while the HUD is hidden wait for its return.
class MissionNotificationBadgeManager final : public Engine::Component {
public:
    static bool ShouldShowNotification(int previousProgress, int currentProgress, int goal);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { ShowNextNotification(); }
    void HandleProgress(const MissionProgress& progress);
    void ShowNextNotification();
    void HandleNotificationEnd();

    Engine::Ref<Engine::SceneObject> container;
    Engine::Prototype<MissionNotificationBadgeUI> badgeTemplate;

    Engine::Ref<MissionNotificationBadgeUI> badge;
    std::queue<MissionProgress> progressQueue;
    bool isPlaying = false;
};
