/*
 * Runs one popup with two views, a leaderboard and a profile, and turns one off whenever it shows
 * the other. The Open methods for the views serve moves forward and store the way back in
 * returnAction. The Restore methods only switch views, so going back stores nothing new. OnClosed
 * uses up the stored action if there is one, and otherwise lets the popup close.
 */
#include "accounts/screens/social/SocialPopupUI.h"

#include "accounts/screens/social/SocialLeaderboardUI.h"
#include "accounts/screens/social/SocialProfiles.h"
#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/settings/SettingsUI.h"

ENGINE_REGISTER(SocialPopupUI);

namespace {

void ShowSettingsBehind(bool show) {
    // With no session or HUD there is no settings canvas to switch, and the call does nothing.
    if (const auto session = GameSession::Current(); session && session->PersistentUI()) {
        session->PersistentUI()->SettingsUI()->Canvas()->SetEnabled(show);
    }
}

} // namespace

SocialPopupUI& SocialPopupUI::Current() {
    return *GameSession::Current()->PersistentUI()->SocialPopupUI();
}

void SocialPopupUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("title", title);
    fields("leaderboardUI", leaderboardUI);
    fields("socialUserDetailedProfileUI", socialUserDetailedProfileUI);
}

void SocialPopupUI::OnActivate() {
    CloseableUI::OnActivate();
    ShowSettingsBehind(false);
}

void SocialPopupUI::OnDeactivate() {
    ShowSettingsBehind(true);
}

void SocialPopupUI::OpenLeaderboardUI() {
    if (socialUserDetailedProfileUI->IsActiveSelf()) {
        PlaySound(&SoundEffectsManager::ShowPopup);
        // The user is captured now, since the profile view may have been given another by the time
        // of the close.
        returnAction = [this, user = socialUserDetailedProfileUI->User()] { RestoreProfileUI(user); };
    }
    RestoreLeaderboardUI();
}

void SocialPopupUI::OpenProfileUI(std::shared_ptr<const ISocialUser> user) {
    // Only one step back is kept. Going from one profile to the leaderboard and on to a second
    // profile replaces the way back to the first, so one close shows the leaderboard and the next
    // closes the popup.
    if (leaderboardUI->IsActiveSelf()) {
        returnAction = [this] { RestoreLeaderboardUI(); };
    }
    RestoreProfileUI(std::move(user));
}

void SocialPopupUI::RestoreLeaderboardUI() {
    title->SetText(ScriptLocalization::Main::leaderboard_friends_title());
    socialUserDetailedProfileUI->SetActive(false);
    leaderboardUI->SetActive(true);
    Open();
}

void SocialPopupUI::RestoreProfileUI(std::shared_ptr<const ISocialUser> user) {
    title->SetText(ScriptLocalization::Main::leaderboard_profile_title());
    leaderboardUI->SetActive(false);
    socialUserDetailedProfileUI->Setup(std::move(user));
    socialUserDetailedProfileUI->SetActive(true);
    Open();
}

void SocialPopupUI::OnClosed() {
    // Emptied before it runs, so each stored action replaces one close only.
    if (const auto goBack = std::exchange(returnAction, nullptr)) {
        goBack();
        return;
    }
    // With both views off, the next opening finds neither active and stores no way back.
    leaderboardUI->SetActive(false);
    socialUserDetailedProfileUI->SetActive(false);
    CloseableUI::OnClosed();
}
