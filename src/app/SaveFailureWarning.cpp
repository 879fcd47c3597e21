#include "app/SaveFailureWarning.h"

#include "app/FirstScreen.h"
#include "engine/core/Format.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

namespace {

/// What keeps the game from saving, and what the player can do about it.
std::string DescriptionOf(PersistenceFileManager::WriteFailure failure) {
    using namespace ScriptLocalization::Main;
    using WriteFailure = PersistenceFileManager::WriteFailure;
    switch (failure) {
    case WriteFailure::DiskFull: return disk_full_popup_description();
    case WriteFailure::Refused: return save_read_only_popup_description();
    case WriteFailure::TooLarge: return save_too_large_popup_description();
    case WriteFailure::InTheWay:
        return Engine::Format(save_in_the_way_popup_description(), PersistenceFileManager::DefaultDirectory().string());
    case WriteFailure::PathTooLong: return save_path_too_long_popup_description();
    case WriteFailure::DeviceError: break;
    }
    return save_device_error_popup_description();
}

} // namespace

SaveFailureWarning::SaveFailureWarning() {
    PersistenceFileManager::OnWriteFailed.Add(this, &SaveFailureWarning::ShowWarning);
    PersistenceFileManager::OnLinkLeadsElsewhere.Add(this, [this](const std::string& link, const std::string& file) {
        if (!std::exchange(isLinkShown, true)) {
            Engine::Spawn(*this, ShowLinkWhenHudIsUp(link, file));
        }
    });
}

void SaveFailureWarning::ShowWarning(WriteFailure failure) {
    if (failure == WriteFailure::DiskFull) {
        ShowDiskFullWarning();
    } else if (shownFailures.insert(failure).second) {
        Engine::Log::Info("Showing cannot save warning Popup");
        Engine::Spawn(*this, ShowWhenHudIsUp(failure));
    }
}

void SaveFailureWarning::ShowDiskFullWarning() {
    if (!shownFailures.insert(WriteFailure::DiskFull).second) {
        Engine::Log::Info("Disk full warning popup already showed to user");
        return;
    }
    Engine::Log::Info("Showing disk full warning Popup");
    Engine::Spawn(*this, ShowWhenHudIsUp(WriteFailure::DiskFull));
}

Engine::Routine SaveFailureWarning::ShowWhenHudIsUp(WriteFailure failure) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(failure == WriteFailure::DiskFull ? disk_full_popup_title() : save_failed_popup_title(),
                                DescriptionOf(failure));
}

Engine::Routine SaveFailureWarning::ShowLinkWhenHudIsUp(std::string link, std::string file) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(save_link_moved_popup_title(),
                                Engine::Format(save_link_moved_popup_description(), link, file));
}
