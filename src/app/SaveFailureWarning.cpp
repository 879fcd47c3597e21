#include "app/SaveFailureWarning.h"

#include "app/GameSession.h"
#include "engine/ui/Image.h"
#include "persistence/PersistenceFileManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/popups/PopupManager.h"
#include "universe/UniverseMap.h"

namespace {

/// A dialog that went up while the first screen or the map was still coming would lie beneath it, and closing the
/// dialog would close them too.
bool IsHudUpAndSettled() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    return session && session->PersistentUI() && session->PersistentUI()->IsActiveInHierarchy() &&
           !session->PersistentUI()->BlackOverlay()->IsActiveInHierarchy() &&
           (!session->UniverseMap() || !session->UniverseMap()->IsOpening());
}

} // namespace

SaveFailureWarning::SaveFailureWarning() {
    PersistenceFileManager::OnDiskFull.Add(this, &SaveFailureWarning::ShowDiskFullWarning);
    PersistenceFileManager::OnWriteRefused.Add(this, &SaveFailureWarning::ShowReadOnlyWarning);
}

void SaveFailureWarning::ShowDiskFullWarning() {
    if (std::exchange(wasDiskFullShown, true)) {
        Engine::Log::Info("Disk full warning popup already showed to user");
        return;
    }
    Engine::Log::Info("Showing disk full warning Popup");
    Engine::Spawn(*this, ShowWhenHudIsUp(ScriptLocalization::Main::disk_full_popup_title,
                                         ScriptLocalization::Main::disk_full_popup_description));
}

void SaveFailureWarning::ShowReadOnlyWarning() {
    if (!std::exchange(wasReadOnlyShown, true)) {
        Engine::Log::Info("Showing read-only save folder warning Popup");
        Engine::Spawn(*this, ShowWhenHudIsUp(ScriptLocalization::Main::save_read_only_popup_title,
                                             ScriptLocalization::Main::save_read_only_popup_description));
    }
}

Engine::Routine SaveFailureWarning::ShowWhenHudIsUp(ScriptLocalization::Term title,
                                                    ScriptLocalization::Term description) {
    co_await Engine::Until(IsHudUpAndSettled);
    PopupManager::DisplayDialog(title(), description());
}
