/*
 * Supplies the cyclic selector with its rule for telling leaders apart.
 */
#include "leaders/collection/SuperWorkerSelectionUI.h"

ENGINE_REGISTER(SuperWorkerSelectionUI);

void SuperWorkerSelectionUI::Setup(std::function<std::vector<ISuperWorkerInfo>()> getLeaders,
                                   std::function<ISuperWorkerInfo()> getCurrent) {
    // Comparing ids lets a freshly fetched info match an older one of the same leader.
    CyclicSelectionUI::Setup(std::move(getLeaders), std::move(getCurrent),
                             [](const auto& left, const auto& right) { return left.Id() == right.Id(); });
}
