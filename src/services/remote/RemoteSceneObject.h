/*
 * Creates a screen from the variant database and swaps it when the remote number changes.
 * Initialize builds the first instance and subscribes to OnFetchApplied; each applied fetch then
 * starts a routine that waits for the screen to be inactive.
 */
#pragma once

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "services/cloud/FirebaseManager.h"
#include "services/remote/RemoteConfigObject.h"
#include "services/remote/RemoteVariantDatabase.h"

/// Holds the variant of the screen T that a remote value chooses. When the value changes, the screen is replaced as
/// soon as it is closed.
template <class T>
class RemoteSceneObject final : public Engine::Tracked {
public:
    Engine::Event<> OnInstanceChange;

    // Only a reference to the remote value is kept, so that value must outlive this object.
    RemoteSceneObject(Engine::SceneObject& newParent, const RemoteConfigObject<int>& variantValue)
        : parent(newParent), remoteVariantValue(variantValue), currentVariantValue(variantValue.Value()) {}

    void Initialize() {
        ReplaceInstance();
        OnFetchApplied().Add(this, &RemoteSceneObject::StartReplaceRoutine);
    }

    void Dispose() { OnFetchApplied().RemoveAll(this); }
    Engine::Ref<T> Instance() const { return instance; }

private:
    static Engine::Event<>& OnFetchApplied() { return ApplicationSession::Firebase().RemoteConfig().OnFetchApplied; }

    void StartReplaceRoutine() {
        replaceRoutine.Setup(*GameSession::Current()->CoroutineRunner());
        replaceRoutine.Start(ReplaceWhenClosed());
    }

    Engine::Routine ReplaceWhenClosed() {
        // An inactive screen passes at once. The variant is read after the wait, so the newest
        // value counts.
        co_await Engine::Until([this] { return !instance->IsActiveSelf(); });
        ReplaceInstance();
    }

    void ReplaceInstance() {
        // Stores the new number and compares the previous one: 0 to 2 rebuilds, 2 to 2 returns.
        // The first call builds even on equal numbers, as there is no instance yet.
        if (std::exchange(currentVariantValue, remoteVariantValue.Value()) == remoteVariantValue.Value() && instance) {
            return;
        }
        const auto& variant = RemoteVariantDatabase::Instance().GetVariant<T>(currentVariantValue);
        const auto screen = variant.Instantiate(parent, Engine::Start::Inactive);
        // The new screen is in place before the old one is destroyed, and listeners are told last,
        // so Instance() already gives them the new one.
        if (const Engine::Ref<T> old = std::exchange(instance, screen->template Get<T>())) {
            old->Object().Destroy();
        }
        OnInstanceChange.Raise();
    }

    Engine::Ref<Engine::SceneObject> parent;
    const RemoteConfigObject<int>& remoteVariantValue;
    int currentVariantValue;
    Engine::Ref<T> instance;
    UniqueCoroutine replaceRoutine;
};
