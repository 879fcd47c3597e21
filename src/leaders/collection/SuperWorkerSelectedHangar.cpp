/*
 * Shows a hangar's name with an active icon and colour, or a "not assigned" text with the inactive
 * pair. Both entry points end in SetupHangar, which sets icon, colour and text on each call, so
 * nothing of an earlier hangar remains.
 */
#include "leaders/collection/SuperWorkerSelectedHangar.h"

#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/SuperWorkerView.h"

ENGINE_REGISTER(SuperWorkerSelectedHangar);

void SuperWorkerSelectedHangar::SetupSelectedHangar(const SuperWorkerView& workerInfo) {
    SetupHangar(workerInfo.CurrentHangar());
}

void SuperWorkerSelectedHangar::SetupHangar(HangarId hangarId) {
    // This one test picks icon, colour and text together; Invalid must not reach ToLocalizedName,
    // as it stands for no hangar.
    const bool isHangar = hangarId != HangarId::Invalid;
    icon->SetSprite(isHangar ? activeIcon : inactiveIcon);
    hangarNameText->SetColor(isHangar ? activeColor : inactiveColor);
    hangarNameText->SetText(isHangar ? HangarIdExtensions::ToLocalizedName(hangarId)
                                     : Engine::Localization::Translate("Main/collection_not_assigned"));
}

void SuperWorkerSelectedHangar::Describe(Engine::Fields& fields) {
    fields("activeIcon", activeIcon);
    fields("inactiveIcon", inactiveIcon);
    fields("activeColor", activeColor);
    fields("inactiveColor", inactiveColor);
    fields("icon", icon);
    fields("hangarNameText", hangarNameText);
}
