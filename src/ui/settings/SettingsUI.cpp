/*
 * Fills in the labels of the settings screen. Build number and version are written once at
 * creation, while the player's id depends on the sign-in and is written again at each activation
 * and each change of the auth state.
 */
#include "ui/settings/SettingsUI.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "foundation/SemanticVersion.h"
#include "ui/localization/LocalizedText.h"

ENGINE_REGISTER(SettingsUI);

namespace {

const StaticLocalizedText PLAYER_ID_TEXT("Main/settings_player_id");
const StaticLocalizedText VERSION_TEXT("Main/settings_version");
const StaticLocalizedText BUILD_TEXT("Main/settings_build");

} // namespace

void SettingsUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("userIdText", userIdText);
    fields("versionText", versionText);
    fields("buildNumberText", buildNumberText);
    fields("canvas", canvas);
}

void SettingsUI::OnCreate() {
    buildNumberText->SetText(BUILD_TEXT.Format(ApplicationSession::BuildNumber()));
    versionText->SetText(VERSION_TEXT.Format(ApplicationSession::Version()));
    // A sign-in may finish while the screen is open; the event then replaces the "-" with the id.
    ApplicationSession::User().OnFirebaseAuthStateChange.Add(this, &SettingsUI::ShowPlayerId);
}

void SettingsUI::OnActivate() {
    // The base puts the screen on the stack. Without this call Close() would not find it there and
    // would do nothing.
    CloseableUI::OnActivate();
    ShowPlayerId();
}

// In any state other than Connected the label shows "-", even if the user object still has an id.
void SettingsUI::ShowPlayerId() {
    const User& user = ApplicationSession::User();
    userIdText->SetText(
        PLAYER_ID_TEXT.Format(user.FirebaseAuthState() == AuthState::Connected ? user.FirebaseId() : "-"));
}
