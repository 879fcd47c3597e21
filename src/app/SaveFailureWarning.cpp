/*
 * Turns events of the file manager into dialogs. Each handler first notes that its case has been
 * dealt with and then spawns a routine, which waits for the first screen, because a file can fail
 * or arrive before there is anything to show a dialog on. The notes live in this object, so a
 * repeated event is dropped for as long as it exists. The routines are static and work only on
 * their own arguments.
 */
#include "app/SaveFailureWarning.h"

#include "app/FirstScreen.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "foundation/DateTimeExtensions.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace {

/// What a file that arrived in the save's place holds, so that the player can tell whether it is worth going back to:
/// its launches, and when it was last played where that is known.
std::string DescriptionOfArrival(const std::string& kept) {
    using namespace ScriptLocalization::Main;
    // Stays empty both when the read yields nothing, which passes silently, and when reading or
    // parsing throws, which is logged. Either way the player gets the general text instead of an
    // error.
    std::optional<GameSaveFile> save;
    try {
        const std::optional<std::string> bytes = Engine::Files().Read(kept);
        if (bytes) {
            save = Engine::FromJson<GameSaveFile>(*bytes, {.isStored = true});
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("The file that arrived in the save's place, kept as {}, is no save: {}", kept,
                             error.what());
    }
    if (!save) {
        return save_arrived_file();
    }
    const GameSessionModel& session = save->Model().gameSessionModel;
    // Takes the latest of all the times that the save records. With a game clock at 10:00, a
    // latest shown time of 09:00 and hangars last played at 08:00 and 12:00, the result is 12:00.
    Engine::DateTime played = std::max(session.gameClock.time, session.formerWallClock.latestShown);
    for (const GameInfoModel& hangar : save->Model().GameInfoModels()) {
        played = std::max(played, Engine::DateTime::FromBinary(hangar.lastGameTime));
    }
    const int launches = session.totalRocketsLaunched;
    // Still the minimum only if no record holds a later time, so the text gives the launches and
    // leaves the date out.
    if (played == Engine::DateTime::Min()) {
        return Engine::Format(save_arrived_game(), launches);
    }
    return Engine::Format(save_arrived_game_played(), launches,
                          DateTimeExtensions::ToShortDateTime(Engine::DeviceClock::Shows(played),
                                                              Engine::Localization::CurrentLanguageCode()));
}

/// What keeps the game from saving, and what the player can do about it.
std::string DescriptionOf(PersistenceFileManager::WriteFailure failure) {
    using namespace ScriptLocalization::Main;
    using WriteFailure = PersistenceFileManager::WriteFailure;
    // There is no default label: a device error leaves the switch and gets the general text below,
    // as would a value outside the enumeration.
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
        // The exchange sets the flag and returns its old value, so only the first event gets
        // through, even if a later one names another link or file.
        if (!std::exchange(isLinkShown, true)) {
            Engine::Spawn(*this, ShowLinkWhenHudIsUp(link, file));
        }
    });
    PersistenceFileManager::OnSaveArrived.Add(this, [this](const std::string& file, const std::string& kept) {
        // The path of the kept copy is the key, so two files that arrive in the same place but are
        // kept under different paths get a dialog each.
        if (shownArrivals.insert(kept).second) {
            Engine::Spawn(*this, ShowArrivalWhenHudIsUp(file, kept));
        }
    });
}

void SaveFailureWarning::ShowWarning(WriteFailure failure) {
    // A full disk goes its own way so that repeats are logged too; repeats of the other causes are
    // dropped without a word. Both ways share one set.
    if (failure == WriteFailure::DiskFull) {
        ShowDiskFullWarning();
    } else if (shownFailures.insert(failure).second) {
        Engine::Log::Info("Showing cannot save warning Popup");
        Engine::Spawn(*this, ShowWhenHudIsUp(failure));
    }
}

void SaveFailureWarning::ShowDiskFullWarning() {
    // The cause is entered before the dialog is up, so a second failure during the wait for the
    // first screen does not queue a second dialog.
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

// The strings are taken by value so that the routine's frame holds copies; references to the
// event's arguments could dangle once the wait suspends it.
Engine::Routine SaveFailureWarning::ShowLinkWhenHudIsUp(std::string link, std::string file) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    PopupManager::DisplayDialog(save_link_moved_popup_title(),
                                Engine::Format(save_link_moved_popup_description(), link, file));
}

Engine::Routine SaveFailureWarning::ShowArrivalWhenHudIsUp(std::string file, std::string kept) {
    co_await Engine::Until(FirstScreen::HasCome);
    using namespace ScriptLocalization::Main;
    // The kept file is read only now, after the wait. The callback captures its own copy of the
    // path because the routine does not wait for the dialog, and its frame may be gone when the
    // callback runs.
    PopupManager::DisplayDialog(
        save_arrived_popup_title(),
        Engine::Format(save_arrived_popup_description(), file, DescriptionOfArrival(kept), kept),
        [kept] { PersistenceFileManager::ToldOfArrival(Persistence::TargetPath(), kept); });
}
