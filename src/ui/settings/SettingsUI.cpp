#include "ui/settings/SettingsUI.h"

#include "accounts/User.h"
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
    ApplicationSession::User().OnFirebaseAuthStateChange.Add(this, &SettingsUI::ShowPlayerId);
}

void SettingsUI::OnActivate() {
    CloseableUI::OnActivate();
    ShowPlayerId();
}

void SettingsUI::ShowPlayerId() {
    const User& user = ApplicationSession::User();
    userIdText->SetText("PlayerId: " + (user.FirebaseAuthState() == AuthState::Connected ? user.FirebaseId() : "-"));
}
