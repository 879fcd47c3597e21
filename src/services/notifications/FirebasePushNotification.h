#pragma once

#include "engine/core/Ref.h"

class FirebaseManager;
struct PushMessage;

/// Registers the device for push messages, and reports when the game was opened through one.
class FirebasePushNotification final : public Engine::Tracked {
public:
    explicit FirebasePushNotification(FirebaseManager& owner) : firebase(owner) {}

    /// May be called again by every game session.
    void Initialize();
    void Dispose();

private:
    void DoInitialize();
    void OnMessageReceived(const PushMessage& message) const;

    FirebaseManager& firebase;
};
