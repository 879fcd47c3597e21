#pragma once

#include "engine/core/Task.h"
#include "platform/notifications/Notifications.h"

/// Keeps the pending reminders, with their due times, in the data folder's "Notifications.json".
/// The condition "notifications" can be "denied" (no permission) or "off" (no initialisation).
class LocalNotificationStore final : public INotificationScheduler {
public:
    bool Initialize() override;
    bool AreNotificationsAllowed() const override;
    void Schedule(DeviceNotification notification) override;
    void CancelAll() override;

    const std::vector<DeviceNotification>& Pending() const { return pending; }
    /// Does what the player's tap on a pending reminder would.
    void Open(int id);

private:
    void Store() const;

    std::vector<DeviceNotification> pending;
};

/// Hands out a token, and whatever messages it is given.
class LocalPushMessages final : public IPushMessages, public Engine::Tracked {
public:
    void EnableTokenRegistration() override { Engine::Spawn(*this, Register()); }
    void Inject(const PushMessage& message) const { OnMessage.Raise(message); }

private:
    Engine::Routine Register();
};
