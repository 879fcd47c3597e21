/*
 * Feeds the cyclic selector with the session's available hangars, asked for anew at each use.
 */
#include "ui/widgets/HangarSelectionUI.h"

#include "app/GameSession.h"

ENGINE_REGISTER(HangarSelectionUI);

void HangarSelectionUI::Setup(std::function<HangarId()> getCurrentHangar) {
    CyclicSelectionUI::Setup([] { return GameSession::Current()->AvailableHangars(); }, std::move(getCurrentHangar));
}
