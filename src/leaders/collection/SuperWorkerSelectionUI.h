/*
 * Narrows the cyclic selector to leaders, with the list and the current leader supplied by
 * callbacks.
 */
#pragma once

#include "leaders/SuperWorkerView.h"
#include "ui/widgets/CyclicSelectionUI.h"

/// Steps through a list of leaders.
class SuperWorkerSelectionUI final : public CyclicSelectionUI<ISuperWorkerInfo> {
public:
    void Setup(std::function<std::vector<ISuperWorkerInfo>()> getLeaders, std::function<ISuperWorkerInfo()> getCurrent);
};
