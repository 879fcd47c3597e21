/*
 * Connects the platform's push messages to analytics: Initialize sets the listeners, at once or
 * when the dependency result is raised, and OnMessageReceived sorts opened messages into local and
 * push ones.
 */
#include "services/notifications/FirebasePushNotification.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/notifications/NotificationData.h"

void FirebasePushNotification::Initialize() {
    if (firebase.Available()) {
        DoInitialize();
    } else {
        // Initialize may run again before the result is raised; without the removal DoInitialize
        // would be registered twice.
        firebase.OnFirebaseDependenciesResult.RemoveAll(this);
        firebase.OnFirebaseDependenciesResult.Add(this, &FirebasePushNotification::DoInitialize);
    }
}

void FirebasePushNotification::DoInitialize() {
    // Drops the listeners of an earlier call, so that one opening isn't reported twice.
    Dispose();
    IPushMessages& messages = Platform::Get<IPushMessages>();
    messages.EnableTokenRegistration();
    messages.OnToken.Add(this, [] { Engine::Log::Info("A registration token was received."); });
    messages.OnMessage.Add(this, &FirebasePushNotification::OnMessageReceived);
}

void FirebasePushNotification::Dispose() {
    IPushMessages& messages = Platform::Get<IPushMessages>();
    messages.OnToken.RemoveAll(this);
    messages.OnMessage.RemoveAll(this);
}

void FirebasePushNotification::OnMessageReceived(const PushMessage& message) const {
    if (!message.wasOpened) {
        return;
    }
    // The key's presence alone marks a local reminder; its value plays no part in the choice.
    if (message.data.contains(NotificationData::IsLocalKey)) {
        AnalyticsManager::OpenLocalNotification(NotificationData::FromDictionary(message.data).notificationType);
        return;
    }
    const auto id = message.data.find("id");
    // A push without an id is still reported, with nullopt.
    AnalyticsManager::OpenPushNotification(id == message.data.end() ? std::nullopt : std::optional(id->second));
}
