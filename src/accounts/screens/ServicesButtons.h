#pragma once

#include "accounts/signin/ISocialAuthProvider.h"
#include "engine/scene/Component.h"
#include "ui/settings/ISettingsElement.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

/// Shows the state of one account. A tap signs in, or asks whether to sign out. An account that signs in by itself
/// counts as connected even while it is not.
class BaseServicesButton : public Engine::Component, public ISettingsElement {
protected:
    virtual ISocialAuthProvider& Auth() const = 0;
    virtual std::string DisconnectDescription() const = 0;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

private:
    void Refresh() { OnAuthStateChange(Auth().State()); }
    void OnAuthStateChange(AuthState state);
    void SetInteractable(bool value);
    void OnClick();

    const Engine::Sprite* connectedBackground = nullptr;
    const Engine::Sprite* disconnectedBackground = nullptr;
    const Engine::Sprite* loadingBackground = nullptr;
    const Engine::Sprite* connectedIcon = nullptr;
    const Engine::Sprite* disconnectedIcon = nullptr;
    Engine::Ref<Engine::SceneObject> loading;
    Engine::Ref<Engine::Image> connectionStatusIcon;
    Engine::Ref<Engine::Button> button;
};

class FacebookServicesButtonUI final : public BaseServicesButton {
private:
    ISocialAuthProvider& Auth() const override;
    std::string DisconnectDescription() const override;
};

class PlatformServicesButtonUI final : public BaseServicesButton {
private:
    ISocialAuthProvider& Auth() const override;
    std::string DisconnectDescription() const override;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Label> labelText;
    Engine::Ref<Engine::Image> serviceIcon;
    const Engine::Sprite* googlePlayIcon = nullptr;
};
