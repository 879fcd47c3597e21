/*
 * Dresses a button that offers a video according to whether one is ready and the device is online.
 * EvaluateState chooses the available or the unavailable look, and both set their caption and end
 * in SetLook. With auto update on, the button subscribes to changes of either condition while it
 * is active. Setup belongs before the first evaluation, because the available look writes the
 * stored caption to the label.
 */
#include "store/ads/AdButtonUI.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "store/ads/AdManager.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(AdButtonUI);

namespace {

TextMaterialColor TextColorOn(ButtonColors color) {
    switch (color) {
    case ButtonColors::Blue: return TextMaterialColor::LightBlue;
    case ButtonColors::Green: return TextMaterialColor::Green;
    case ButtonColors::Purple: return TextMaterialColor::Purple;
    case ButtonColors::Red: return TextMaterialColor::Red;
    case ButtonColors::Yellow: return TextMaterialColor::Yellow;
    }
    // Reached by a button colour that has no case above, so a new colour gets black text until it
    // is added.
    return TextMaterialColor::Black;
}

const LocalizedText& UnavailableCaption() {
    // The connection is checked first: offline with no video ready, the ad state is Waiting as
    // well, and the player would be told that a video is loading.
    if (!ApplicationSession::ConnectionVerifier().HasConnection()) {
        return ConnectionVerifier::NoInternetText;
    }
    return AdManager::State() == PlacementState::Waiting ? ConnectionVerifier::LoadingText
                                                         : ConnectionVerifier::NoFillText;
}

} // namespace

bool AdButtonUI::IsAvailable() {
    return AdManager::IsReady() && ApplicationSession::ConnectionVerifier().HasConnection();
}

Engine::Ref<ButtonBehaviourUI> AdButtonUI::Button() const {
    return Get<ButtonBehaviourUI>();
}

void AdButtonUI::SetAutoUpdate(bool value) {
    autoUpdate = value;
    if (autoUpdate) {
        AddListeners();
        // The events only tell of changes, so the present state has to be read once here.
        EvaluateState();
    } else {
        // The button keeps its last look from here on, until someone sets another or evaluates it.
        RemoveListeners();
    }
}

void AdButtonUI::EvaluateState() {
    if (IsAvailable()) {
        SetAvailableState();
    } else {
        SetUnavailableState();
    }
}

void AdButtonUI::SetAvailableState() {
    SetHighlight(true);
    text->SetText(initialText);
    SetLook(ButtonColors::Yellow, nullptr, true);
}

void AdButtonUI::SetUnavailableState() {
    text->SetText(UnavailableCaption().Value());
    SetLook(ButtonColors::Blue, blueAdSprite, true);
}

void AdButtonUI::SetNeutralState(bool highlightEnabled) {
    SetHighlight(highlightEnabled);
    SetLook(ButtonColors::Blue, blueAdSprite, false);
}

void AdButtonUI::SetButtonColor(ButtonColors color) {
    Button()->GetImage()->SetSprite(ButtonSpriteDatabase::Instance().GetBigButton(color));
    text->SetStyle(TextMaterialDatabase::Instance().Get(TextColorOn(color)));
}

void AdButtonUI::AddListeners() {
    // Makes a repeated call harmless. SetAutoUpdate(true) and a later activation both come here,
    // and would otherwise subscribe the button twice.
    RemoveListeners();
    AdManager::OnAvailabilityChanged.Add(this, &AdButtonUI::EvaluateState);
    ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.Add(this, &AdButtonUI::EvaluateState);
}

void AdButtonUI::RemoveListeners() {
    AdManager::OnAvailabilityChanged.RemoveAll(this);
    // Deactivation comes here too, and may happen when no application session is started. The ad
    // event is a global and needs no such check.
    if (ApplicationSession::IsStarted()) {
        ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.RemoveAll(this);
    }
}

void AdButtonUI::Describe(Engine::Fields& fields) {
    fields("adIcon", adIcon);
    fields("blueAdSprite", blueAdSprite);
    fields("text", text);
    fields.Optional("highlight", highlight);
    fields.Optional("autoUpdate", autoUpdate);
}

// The subscriptions were dropped on deactivation, so a change in the meantime went unnoticed. The
// button subscribes again and catches up.
void AdButtonUI::OnActivate() {
    if (autoUpdate) {
        AddListeners();
        EvaluateState();
    }
}

void AdButtonUI::SetLook(ButtonColors color, const Engine::Sprite* iconOverride, bool showIcon) {
    SetButtonColor(color);
    adIcon->SetOverrideSprite(iconOverride);
    adIcon->SetActive(showIcon);
    Button()->SetInteractable(true);
}

void AdButtonUI::SetHighlight(bool enabled) {
    // The highlight is an optional field, so a button may come without one.
    if (highlight) {
        highlight->SetEnabled(enabled);
    }
}
