#include "ui/settings/SettingsUI.h"

#include "app/ApplicationSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "foundation/SemanticVersion.h"

ENGINE_REGISTER(SettingsUI);

void SettingsUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("userIdText", userIdText);
    fields("versionText", versionText);
    fields("buildNumberText", buildNumberText);
    fields("canvas", canvas);
}

void SettingsUI::OnCreate() {
    buildNumberText->SetText("Build " + ApplicationSession::BuildNumber());
    versionText->SetText(Engine::Format("Version {0}", ApplicationSession::Version()));
}

void SettingsUI::OnActivate() {
    CloseableUI::OnActivate();
    // WIRE(accounts): ApplicationSession::User().OnFirebaseAuthStateChange.Add(this, &SettingsUI::ShowPlayerId);
    ShowPlayerId();
}

void SettingsUI::OnDeactivate() {
    // WIRE(accounts): ApplicationSession::User().OnFirebaseAuthStateChange.RemoveAll(this);
}

void SettingsUI::ShowPlayerId() {
    // WIRE(accounts): show "PlayerId: " + User().FirebaseId() while User().FirebaseAuthState() is Connected.
    userIdText->SetText("PlayerId: -");
}
