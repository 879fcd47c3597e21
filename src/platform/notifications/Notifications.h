#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

using NotificationPayload = std::map<std::string, std::string>;

/// A reminder that the device shows while the game is not running.
struct DeviceNotification {
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("dueUtc", dueUtc);
        fields("title", title);
        fields("text", text);
        fields("badgeNumber", badgeNumber);
        fields("userData", userData);
    }

    /// Scheduling an id again replaces the pending one.
    int id = 0;
    Engine::DateTime dueUtc;
    std::string title;
    std::string text;
    int badgeNumber = 0;
    NotificationPayload userData;
};

class INotificationScheduler {
public:
    Engine::Event<const DeviceNotification&> OnOpened;

    virtual ~INotificationScheduler() = default;

    /// False when the device refuses.
    virtual bool Initialize() = 0;
    virtual bool AreNotificationsAllowed() const = 0;
    virtual void Schedule(DeviceNotification notification) = 0;
    /// Also takes down those that are showing, and the application's badge.
    virtual void CancelAll() = 0;
};

struct PushMessage {
    NotificationPayload data;
    /// Whether the player opened the game by tapping it.
    bool wasOpened = false;
};

class IPushMessages {
public:
    Engine::Event<const std::string&> OnToken;
    Engine::Event<const PushMessage&> OnMessage;

    virtual ~IPushMessages() = default;

    virtual void EnableTokenRegistration() = 0;
};
