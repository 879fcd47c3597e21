/*
 * Fills the shared confirmation popup with a question naming the current and the new leader, in
 * that order, and hands it the caller's callback.
 */
#include "leaders/collection/ConfirmWorkerReplacePopupUI.h"

#include "engine/core/Format.h"
#include "engine/text/Localization.h"

ENGINE_REGISTER(ConfirmWorkerReplacePopupUI);

void ConfirmWorkerReplacePopupUI::Setup(const std::string& currentWorkerName, const std::string& newWorkerName,
                                        std::function<void()> onConfirm) {
    using Engine::Localization::Translate;
    ConfirmationPopup::Setup(
        Translate("Main/collection_unassign_leader_title"),
        Engine::Format(Translate("Main/collection_unassign_leader"), currentWorkerName, newWorkerName), nullptr,
        std::move(onConfirm), Translate("Main/generic_no"), Translate("Main/generic_yes"));
    // Shown last, so that the popup appears with the new names in place.
    SetActive(true);
}
