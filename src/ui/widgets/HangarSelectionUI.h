#pragma once

#include "foundation/HangarId.h"
#include "ui/widgets/CyclicSelectionUI.h"

/// Steps through the hangars that the player has unlocked.
class HangarSelectionUI final : public CyclicSelectionUI<HangarId> {
public:
    void Setup(std::function<HangarId()> getCurrentHangar);
};
