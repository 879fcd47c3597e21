#include "app/DiskFullWarning.h"

#include "app/GameSession.h"
#include "persistence/PersistenceFileManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

namespace {

bool IsHudUp() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    return session && session->PersistentUI() && session->PersistentUI()->IsActiveInHierarchy();
}

} // namespace

DiskFullWarning::DiskFullWarning() {
    PersistenceFileManager::OnDiskFull.Add(this, &DiskFullWarning::ShowDiskFullWarning);
}

void DiskFullWarning::ShowDiskFullWarning() {
    if (std::exchange(wasShown, true)) {
        Engine::Log::Info("Disk full warning popup already showed to user");
        return;
    }
    Engine::Log::Info("Showing disk full warning Popup");
    Engine::Spawn(*this, ShowWhenHudIsUp());
}

Engine::Routine DiskFullWarning::ShowWhenHudIsUp() {
    co_await Engine::Until(IsHudUp);
    PopupManager::DisplayDialog(ScriptLocalization::Main::disk_full_popup_title(),
                                ScriptLocalization::Main::disk_full_popup_description());
}
