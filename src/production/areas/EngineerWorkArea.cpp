/*
 * Ties an engineer floor's purchase to the look of the tower and the rocket transport. The first
 * floor moves the transport and shows the whole tower, while higher floors show their own section
 * and raise the tower's top. Setup relies on floors being set up in ascending order.
 */
#include "production/areas/EngineerWorkArea.h"

#include "app/GameSession.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionBuilder.h"
#include "missions/rockets/RocketTransport.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"
#include "tutorial/TutorialManager.h"

ENGINE_REGISTER(EngineerWorkArea);

namespace {

/// Where the tutorial expects the first engineer to stand.
constexpr float TutorialStandingPoint = 0.4f;

} // namespace

void EngineerWorkArea::Describe(Engine::Fields& fields) {
    WorkArea::Describe(fields);
    fields("resourcesIndicator", resourcesIndicator);
}

void EngineerWorkArea::Setup(Floor& floor) {
    WorkArea::Setup(floor);
    if (!IsLocked()) {
        return;
    }
    MissionBuilder& builder = ActiveHangar::Builder();
    // The first floor only parks the transport here; hiding its tower is left to the elevator's
    // Setup.
    if (FloorNumber() == 0) {
        builder.Transport()->MoveToUnderConstructionPosition();
        return;
    }
    ShowFloorNumberAndResourcesIndicator(false);
    TowerSection().SetActive(false);
    // Floors are set up from the ground, so this search ends here at the latest.
    const auto lowestLocked = std::ranges::find_if(builder.EngineerWorkAreas(), &BaseWorkArea::IsLocked);
    // With floors 0 and 1 bought, setting up floor 2 puts the top at height 2, and floor 3 finds
    // floor 2 again and keeps it there. Searching past the current floor would throw, since
    // IsLocked needs a bound record.
    builder.MoveTowerTopHeight((*lowestLocked)->FloorNumber());
}

bool EngineerWorkArea::Unlock() {
    if (!WorkArea::Unlock()) {
        return false;
    }
    MissionBuilder& builder = ActiveHangar::Builder();
    if (FloorNumber() == 0) {
        builder.Transport()->MoveToConstructionTower();
        ShowTower(true);
    } else {
        ShowFloorNumberAndResourcesIndicator(true);
        TowerSection().SetActive(true);
        // The top moves above the floor just bought: buying floor 2 puts it at height 3.
        builder.MoveTowerTopHeight(FloorNumber() + 1);
    }
    return true;
}

const IWorkAreaBalance* EngineerWorkArea::GetBalance(int level) const {
    return BalanceDatabase::Instance().GetEngineerBalance(CurrentHangar(), FloorNumber(), level);
}

void EngineerWorkArea::ShowFloorNumberAndResourcesIndicator(bool show) {
    // Hides the label's parent, so whatever else hangs under that parent goes with the number.
    FloorNumberText()->Object().Parent()->SetActive(show);
    resourcesIndicator->SetActive(show);
}

void EngineerWorkArea::ShowTower(bool show) {
    const MissionBuilder& builder = ActiveHangar::Builder();
    builder.TowerTop()->SetActive(show);
    builder.TowerBase()->SetActive(show);
    TowerSection().SetActive(show);
    ShowFloorNumberAndResourcesIndicator(show);
}

Engine::SceneObject& EngineerWorkArea::TowerSection() const {
    // at() throws if the scene has fewer tower sections than floors.
    return *ActiveHangar::Builder().TowerSectionsFloor().at(static_cast<std::size_t>(FloorNumber()));
}

float EngineerWorkArea::UpgradeCostResearchMultiplier() const {
    return HangarResearchInfo().PlatformUpgradeCostModifier();
}

void EngineerWorkArea::PlaceWorker(Worker& worker) {
    const bool hasHired =
        GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Main, TutorialStepId::HireEngineer);
    // Until the hiring step is complete the worker gets the fixed point; later ones start at a
    // random value.
    StartWorkerAt(worker, hasHired ? Engine::Random::Value() : TutorialStandingPoint);
}
