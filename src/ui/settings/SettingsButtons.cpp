/*
 * Turns a click on an entry of the settings screen into one action, such as opening a page, a
 * list, a popup or a prepared mail. The shared base binds the button to the virtual HandleClick(),
 * so most entries override nothing else. Several entries close the settings before they act, which
 * relies on a SettingsUI standing above them in the hierarchy.
 */
#include "ui/settings/SettingsButtons.h"

#include "accounts/User.h"
#include "accounts/games/LeaderboardsManager.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/GameSettings.h"
#include "engine/core/Format.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "gamedata/Settings.h"
#include "platform/Platform.h"
#include "platform/accounts/GamesService.h"
#include "services/review/ReviewManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/LanguageCollectionUI.h"
#include "ui/settings/Email.h"
#include "ui/settings/SettingsUI.h"

void SettingsButton::OnCreate() {
    GetInChildren<Engine::Button>()->OnClick.Add(this, &SettingsButton::HandleClick);
}

// The entry must stand below a SettingsUI, because the search result is used unchecked. The close
// goes through the screen stack, so it also takes down screens that lie above the settings.
void SettingsButton::CloseSettings() const {
    GetInParents<SettingsUI>()->Close();
}

// Needs a running session, which supplies the rocket count. The numbers in the format follow the
// order of the arguments, from {0} for the version to {8} for the id, so a fact added in the
// middle shifts all that come after it.
void SettingsFeedbackButton::SendFeedback() {
    PlaySound(&SoundEffectsManager::BasicClick);
    const std::string gameId = ApplicationSession::User().FirebaseId();
    // The leading line breaks leave room for the player's own words.
    const std::string body = Engine::Format(
        "\n\nVersion: {0}\nDevice: {1}\nScreen Width: {2}\nScreen Height: {3}\nScreen DPI: {4}\nOS: {5}\nLanguage: "
        "{6}\n"
        "Rockets Launched: {7}\nGameId: {8}\n",
        ApplicationSession::VersionText, Engine::Device::Model(), Engine::Screen::Width(), Engine::Screen::Height(),
        Engine::Screen::Dpi(), Engine::Device::OperatingSystem(), ApplicationSession::Settings().ActiveLanguage(),
        GameSession::Current()->TotalRocketsLaunched(), gameId);
    // The whole mail travels inside the link. GetEmailString() escapes subject and body, so the
    // texts are passed raw here; escaping them beforehand would turn each "%" into "%25".
    Engine::Application::OpenUrl(Email::GetEmailString(Settings::SupportSettings::EMAIL, "[Novaquill] Feedback", body));
}

namespace {

/// Bears the name of the active language, and opens the language list.
class SettingsLanguageButton final : public SettingsButton {
    void OnCreate() override {
        // The base call binds the click. Without it the button would show the language but do
        // nothing.
        SettingsButton::OnCreate();
        GetInChildren<Engine::Button>()->GetInChildren<Engine::Label>()->SetText(
            Engine::Localization::LanguageName(ApplicationSession::Settings().ActiveLanguage()));
    }

    void HandleClick() override { GameSession::Current()->PersistentUI()->LanguageCollectionUI()->SetActive(true); }
};

class SettingsAchievementButton final : public SettingsButton {
    void HandleClick() override { Platform::Get<IGamesService>().ShowAchievements(); }
};

class SettingsLeaderboardsButton final : public SettingsButton {
    void HandleClick() override {
        // The update is requested before the leaderboard opens; in the other order the player
        // could see the state from before it.
        GameSession::Current()->LeaderboardsManager().UpdateWorkstationLeaderboard();
        Platform::Get<IGamesService>().ShowLeaderboard();
    }
};

class SettingsReviewButton final : public SettingsButton {
    void HandleClick() override {
        // Closing comes first because it also closes the screens above the settings, and a popup
        // opened before it could go down with them.
        CloseSettings();
        GameSession::Current()->ReviewManager().ForceShowReviewPopup(AskForReviewSource::Settings);
    }
};

class SettingsPrivacyPolicyButton final : public SettingsButton {
    void HandleClick() override {
        CloseSettings();
        Engine::Application::OpenUrl(std::string(Settings::SupportSettings::PRIVACY_POLICY_PAGE));
    }
};

class SettingsTermsAndConditionsButton final : public SettingsButton {
    void HandleClick() override {
        CloseSettings();
        Engine::Application::OpenUrl(std::string(Settings::SupportSettings::TERMS_PAGE));
    }
};

class SettingsReleaseNotesButton final : public SettingsButton {
    void HandleClick() override {
        CloseSettings();
        GameSession::Current()->PersistentUI()->ShowReleaseNotes();
    }
};

} // namespace

// Only the concrete entries are registered; the abstract SettingsButton cannot be created by
// itself.
ENGINE_REGISTER(SettingsFeedbackButton);
ENGINE_REGISTER(SettingsLanguageButton);
ENGINE_REGISTER(SettingsAchievementButton);
ENGINE_REGISTER(SettingsLeaderboardsButton);
ENGINE_REGISTER(SettingsReviewButton);
ENGINE_REGISTER(SettingsPrivacyPolicyButton);
ENGINE_REGISTER(SettingsTermsAndConditionsButton);
ENGINE_REGISTER(SettingsReleaseNotesButton);
