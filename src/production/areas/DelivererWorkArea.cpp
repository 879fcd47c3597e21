/*
 * Sets up the deliverers' station and the scenery that depends on its purchase. While the area is
 * locked, Setup collects the matching art and hides it, and Unlock shows that same list again.
 * Workers are placed at random starting values.
 */
#include "production/areas/DelivererWorkArea.h"

#include "engine/core/Random.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionBuilder.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"

ENGINE_REGISTER(UnlockedWorkstationArt);
ENGINE_REGISTER(DelivererWorkArea);

void UnlockedWorkstationArt::Describe(Engine::Fields& fields) {
    fields("workstation", workstation);
}

void DelivererWorkArea::Setup(Floor& floor) {
    WorkArea::Setup(floor);
    if (IsLocked()) {
        // Collected only for a locked area. One that is already bought keeps an empty list and
        // leaves its art as the scene has it.
        unlockedStateArt = ActiveHangar::Builder().HangarGround()->GetAllInChildren<UnlockedWorkstationArt>();
        // The ground may carry art for other kinds of area, which must not be hidden here.
        std::erase_if(unlockedStateArt, [this](const auto& art) { return art->Workstation() != Workstation(); });
        ShowUnlockedArt(false);
    }
}

bool DelivererWorkArea::Unlock() {
    if (!WorkArea::Unlock()) {
        return false;
    }
    ShowUnlockedArt(true);
    return true;
}

const IWorkAreaBalance* DelivererWorkArea::GetBalance(int level) const {
    return BalanceDatabase::Instance().GetDelivererBalance(CurrentHangar(), level);
}

float DelivererWorkArea::UpgradeCostResearchMultiplier() const {
    return HangarResearchInfo().DelivererUpgradeCostModifier();
}

void DelivererWorkArea::PlaceWorker(Worker& worker) {
    StartWorkerAt(worker, Engine::Random::Value());
}

void DelivererWorkArea::ShowUnlockedArt(bool show) {
    for (const auto& art : unlockedStateArt) {
        art->SetActive(show);
    }
    // The elevator draws on the deliverers' sink, so its indicator appears along with this area.
    ActiveHangar::Builder().ElevatorWorkArea()->ResourcesIndicator()->SetActive(show);
}
