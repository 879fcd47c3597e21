#pragma once

#include "ui/widgets/BaseNotification.h"

class ChallengeCenterUI;
class TabButtonUI;

/// The badge on one tab inside the challenge centre. It keeps its count until there is a screen to show it on.
class ChallengeTabNotification : public BaseNotification {
public:
    virtual int GetNotificationCount() const = 0;
    void SetNotificationCount(int newCount);

protected:
    virtual Engine::Ref<TabButtonUI> TabOf(const ChallengeCenterUI& screen) const = 0;

private:
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void EvaluateNotifications() override;
    void AddListeners() override;
    void RemoveListeners() override;

    int count = 0;
};

/// Counts the resources whose goal can be claimed.
class ArtifactNotifications final : public ChallengeTabNotification {
public:
    int GetNotificationCount() const override;

private:
    Engine::Ref<TabButtonUI> TabOf(const ChallengeCenterUI& screen) const override;
};

/// Counts the missions to claim and the chests to open, and invites a player who has never looked in.
class DailyMissionNotification final : public ChallengeTabNotification {
public:
    int GetNotificationCount() const override;

private:
    Engine::Ref<TabButtonUI> TabOf(const ChallengeCenterUI& screen) const override;
};

/// The badge on the command table's tab: the sum of the two badges inside, which stand on the same object and which it
/// keeps up to date.
class ChallengeCenterNotifications final : public BaseNotification {
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void EvaluateNotifications() override;
    void AddListeners() override;
    void RemoveListeners() override;
};
