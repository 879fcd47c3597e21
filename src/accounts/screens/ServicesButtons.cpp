/*
 * Drives the buttons that show an account's sign-in state and let the player change it. The base
 * class does the work against whichever provider Auth returns, and each subclass supplies that
 * provider and the text of the sign-out question. Both provider events end in OnAuthStateChange,
 * which redraws the button. A tap only starts a sign-in or asks about a sign-out; the look changes
 * when the provider reports back.
 */
#include "accounts/screens/ServicesButtons.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

ENGINE_REGISTER(FacebookServicesButtonUI);
ENGINE_REGISTER(PlatformServicesButtonUI);

namespace Terms = ScriptLocalization::Main;

void BaseServicesButton::Describe(Engine::Fields& fields) {
    fields("connectedBackground", connectedBackground);
    fields("disconnectedBackground", disconnectedBackground);
    fields("loadingBackground", loadingBackground);
    fields("connectedIcon", connectedIcon);
    fields("disconnectedIcon", disconnectedIcon);
    fields("loading", loading);
    // A layout may leave this one out, hence the check before it is used.
    fields.Optional("connectionStatusIcon", connectionStatusIcon);
    fields("button", button);
}

void BaseServicesButton::OnCreate() {
    button->OnClick.Add(this, &BaseServicesButton::OnClick);
    Auth().OnStateChange.Add(this, &BaseServicesButton::OnAuthStateChange);
    Auth().OnAutoSignInStateChanged.Add(this, &BaseServicesButton::Refresh);
    Refresh();
}

void BaseServicesButton::OnAuthStateChange(AuthState state) {
    const bool isConnecting = state == AuthState::Connecting;
    // A disconnected account with automatic sign-in gets the connected background and icon. While
    // it is connecting, the loading background takes precedence and the status icon is hidden.
    const bool looksConnected = state == AuthState::Connected || Auth().AutoSignIn();
    const Engine::Sprite* const settled = looksConnected ? connectedBackground : disconnectedBackground;
    button->GetImage()->SetSprite(isConnecting ? loadingBackground : settled);
    if (connectionStatusIcon) {
        connectionStatusIcon->SetSprite(looksConnected ? connectedIcon : disconnectedIcon);
        connectionStatusIcon->SetActive(!isConnecting);
    }
    SetInteractable(!isConnecting);
}

void BaseServicesButton::SetInteractable(bool value) {
    const bool isAvailable = ApplicationSession::Firebase().Available();
    // Without Firebase both the button and the loading sign are off, so the player is not left
    // watching a wait that has no end.
    button->SetInteractable(isAvailable && value);
    loading->SetActive(isAvailable && !value);
}

void BaseServicesButton::OnClick() {
    PlaySound(&SoundEffectsManager::BasicClick);
    ISocialAuthProvider& auth = Auth();
    // Follows the same rule as the look: an account that is set to sign in by itself but is not
    // connected is asked about signing out.
    if (!auth.Authenticated() && !auth.AutoSignIn()) {
        auth.StartSignIn(true);
        return;
    }
    // The answer comes after this method has returned, so the callback holds the provider and not
    // the button. The provider must live until then.
    PopupManager::DisplayConfirmation(
        Terms::generic_attention(), DisconnectDescription(), nullptr, [&auth] { auth.SignOut(true); },
        Terms::generic_no(), Terms::generic_yes());
}

ISocialAuthProvider& FacebookServicesButtonUI::Auth() const {
    return ApplicationSession::User().AuthHandler().FacebookAuth();
}

std::string FacebookServicesButtonUI::DisconnectDescription() const {
    return Terms::facebook_disconnect_description();
}

ISocialAuthProvider& PlatformServicesButtonUI::Auth() const {
    return ApplicationSession::User().AuthHandler().PlatformAuth();
}

std::string PlatformServicesButtonUI::DisconnectDescription() const {
    return Terms::settings_save_confirmation_disconnect_description();
}

void PlatformServicesButtonUI::Describe(Engine::Fields& fields) {
    BaseServicesButton::Describe(fields);
    fields("labelText", labelText);
    fields("serviceIcon", serviceIcon);
    fields("googlePlayIcon", googlePlayIcon);
}

void PlatformServicesButtonUI::OnCreate() {
    // The base hooks up the tap and the provider's events and draws the first state; without it
    // the button would do nothing.
    BaseServicesButton::OnCreate();
    labelText->SetText(Terms::settings_save_title_android());
    serviceIcon->SetSprite(googlePlayIcon);
}
