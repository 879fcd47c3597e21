#pragma once

#include "engine/core/DateTime.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/widgets/BaseNotification.h"

/// Lights the research tab's badge when the cheapest unfinished research of the hangar on screen can be paid. So that
/// it does not flicker with the wallet, it stays on for a while once lit, and off for a while once put out.
class ResearchCenterNotification final : public BaseNotification {
public:
    bool NotificationActive() const { return notificationActive; }
    void InitializeNotifications() override;

private:
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void EvaluateNotifications() override;
    void AddListeners() override;
    void RemoveListeners() override;

    Engine::Routine WatchWallet();
    void Trigger();
    void TurnOff(bool withCooldown);
    void HandleSpaceCenterInitialized();

    UniqueCoroutine moneyRoutine{*this};
    Engine::DateTime minEndTime;
    Engine::DateTime cooldownEndTime;
    HangarId triggeredSpaceCenter = HangarId::FirstHangar;
    bool notificationActive = false;
};
