/*
 * Settles a conflict between two saves by showing both as cards and having the player pick one.
 * Show instantiates the popup, then Setup fills the cards and marks the conflict as pending on the
 * cloud persistence. A tap on a card records the choice in usingCloudSave and opens the
 * confirmation, whose callback acts on that flag. Confirming the cloud save reloads the session
 * with it, while confirming the local one clears the mark, starts an upload and destroys the
 * popup.
 */
#include "accounts/screens/CloudSavePopupUI.h"

#include "accounts/User.h"
#include "accounts/cloud/CloudPersistence.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "persistence/GameSaveFile.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/ConfirmationPopup.h"

ENGINE_REGISTER(CloudSaveInfoUI);
ENGINE_REGISTER(CloudSavePopupUI);

namespace Terms = ScriptLocalization::Main;

namespace {

/// In the order that the language likes.
std::string ShortDateAndTime(Engine::DateTime time) {
    // The parts are passed in one fixed order, from year down to minutes, which the translated
    // patterns count on.
    return Engine::Format(Engine::Localization::Translate("short_date_time"), time.Year(), time.Month(), time.Day(),
                          time.Hour(), time.TimeOfDay().Minutes());
}

/// The choice is about one user's cloud save, and says nothing about that of another who has signed in since.
CloudPersistence* CloudOf(const GameSaveFile& cloudSave) {
    CloudPersistence* const cloud = ApplicationSession::User().CloudPersistence().get();
    // Null stands both for no cloud persistence and for a save synced with another user, so
    // callers need a single check.
    return cloud && cloudSave.Metadata().IsSyncedWith(cloud->UserId()) ? cloud : nullptr;
}

} // namespace

void CloudSaveInfoUI::Describe(Engine::Fields& fields) {
    fields("date", date);
    fields("rocketsLaunched", rocketsLaunched);
    fields("softCurrency", softCurrency);
    fields("button", button);
}

void CloudSaveInfoUI::OnCreate() {
    button->OnClick.Add(this, [this] { OnClick.Raise(); });
}

void CloudSaveInfoUI::Setup(std::shared_ptr<::GameSaveFile> save) {
    gameSaveFile = std::move(save);
    // The minimum date is replaced by the device's present time, so the card does not show that
    // date itself.
    const Engine::DateTime updated = gameSaveFile->Metadata().UpdatedTimeUtc();
    // Saved by the game clock, and shown as the device's clock tells the time.
    date->SetText(ShortDateAndTime(updated == Engine::DateTime::Min() ? Engine::DeviceClock::LocalNow()
                                                                      : Engine::DeviceClock::Shows(updated)));

    const GameSaveModel& model = gameSaveFile->Model();
    rocketsLaunched->SetText(Engine::Format(Terms::save_popup_launched(), model.gameSessionModel.totalRocketsLaunched));
    // Uses the total earned and not the balance, so a save does not look poorer because its player
    // has spent more.
    softCurrency->SetText(model.playerModel.softCurrency.totalEarned.ToNiceString(true));
}

void CloudSavePopupUI::Show(std::shared_ptr<GameSaveFile> local, std::shared_ptr<GameSaveFile> cloud) {
    Engine::SceneObject* const container = GameSession::Current()->PersistentUI()->ModalsContainer();
    Engine::Instantiate<CloudSavePopupUI>("Popups/CloudSaveModal", container)
        ->Setup(std::move(local), std::move(cloud));
}

void CloudSavePopupUI::Describe(Engine::Fields& fields) {
    fields("cloudSaveInfo", cloudSaveInfo);
    fields("localSaveInfo", localSaveInfo);
    fields("confirmationPopup", confirmationPopup);
}

void CloudSavePopupUI::OnCreate() {
    cloudSaveInfo->OnClick.Add(this, &CloudSavePopupUI::OnCloudSelected);
    localSaveInfo->OnClick.Add(this, &CloudSavePopupUI::OnLocalSelected);
}

void CloudSavePopupUI::Setup(std::shared_ptr<GameSaveFile> local, std::shared_ptr<GameSaveFile> cloud) {
    // The newest popup wins. The older one has to go before ui is overwritten, as ui is the only
    // handle on it here; the comparison with this keeps a repeated Setup from destroying its own
    // popup.
    if (ui && ui != this) {
        Engine::Log::Info("Duplicate CloudSave popup ui removed");
        ui->Object().Destroy();
    }
    ui = this;
    // The pointers are copied into the cards and not moved, because the analytics call below still
    // dereferences both. Neither may be null.
    localSaveInfo->Setup(local);
    cloudSaveInfo->Setup(cloud);
    if (const auto& persistence = ApplicationSession::User().CloudPersistence()) {
        persistence->SetSaveConflictPending(true);
    }
    AnalyticsManager::CloudSaveConflict(*local, *cloud);
}

// Each question names the save that will be overwritten, which is the other one.
void CloudSavePopupUI::OnCloudSelected() {
    // Read only on confirmation, so a player who cancels and taps the other card simply overwrites
    // it.
    usingCloudSave = true;
    OpenConfirmation(Terms::save_popup_confirmation_description_local());
}

void CloudSavePopupUI::OnLocalSelected() {
    usingCloudSave = false;
    OpenConfirmation(Terms::save_popup_confirmation_description_cloud());
}

void CloudSavePopupUI::OpenConfirmation(const std::string& body) {
    confirmationPopup->Setup(
        Terms::generic_attention(), body, nullptr, [this] { OnConfirmationPopupConfirmed(); }, Terms::generic_cancel(),
        Terms::generic_confirm());
    // One confirmation object serves both cards and repeated taps, so closing it must not destroy
    // it.
    confirmationPopup->SetDestroyOnClose(false);
    confirmationPopup->SetActive(true);
}

void CloudSavePopupUI::OnConfirmationPopupConfirmed() {
    if (usingCloudSave) {
        // Uploads stay blocked until the next session: this one holds the save that the player has turned down.
        ApplicationSession::ReloadWithNewSave(cloudSaveInfo->GameSaveFile());
        return;
    }
    // The user is looked up again at this point because it may have changed while the popup was
    // open. Without a match nothing is uploaded, yet the popup still goes away.
    if (CloudPersistence* const cloud = CloudOf(*cloudSaveInfo->GameSaveFile())) {
        cloud->SetSaveConflictPending(false);
        // The pending mark is cleared first, since it blocks uploads. The player's choice should
        // then go up at once, whatever the cooldown or the minimum of rockets says.
        cloud->StartUpload({.ignoreCooldown = true, .ignoreMinimumRockets = true});
    }
    Object().Destroy();
}
