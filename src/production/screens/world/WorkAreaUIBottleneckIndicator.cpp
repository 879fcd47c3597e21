/*
 * Turns reports of empty benches into a warning on the area that should have kept them filled. The
 * deliverers answer for the elevator's bench and the elevator for the platforms' benches, which it
 * also checks after each of its own cycles. Both paths end in Report, which holds back the first
 * report after a reset.
 */
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"

#include "app/GameSession.h"
#include "missions/MissionManager.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/hangar/ActiveHangar.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"

ENGINE_REGISTER(WorkAreaUIBottleneckIndicator);

namespace {

bool IsStarved(const Engine::Ref<BaseWorkArea>& floor) {
    // Locked floors and the payload are left out, so their benches can't put blame on the
    // elevator.
    return !floor->IsPayload() && !floor->IsLocked() && floor->WorkBenchSource()->CurrentLoad() == Number::Zero;
}

} // namespace

bool WorkAreaUIBottleneckIndicator::AreBottlenecksUnlocked() {
    return GameSession::Current()->TotalRocketsLaunched() >= Settings::UpgradeWorkArea::ROCKETS_TO_UNLOCK_BOTTLENECK;
}

bool WorkAreaUIBottleneckIndicator::IsShownOver(const BaseWorkArea& area) {
    const auto element = ActiveHangar::Mission()->RocketUI()->ElementOf(area);
    return element && element->UpgradeButton()->BottleneckIndicator()->IsActive();
}

void WorkAreaUIBottleneckIndicator::Describe(Engine::Fields& fields) {
    fields("bottleneckIndicator", bottleneckIndicator);
}

void WorkAreaUIBottleneckIndicator::Setup(BaseWorkArea& area) {
    workArea = area;
    DisableBottleneckIndicator();
    // Platforms subscribe to nothing, so their indicator stays hidden.
    if (area.Workstation() == Workstation::Platform) {
        return;
    }
    ActiveHangar::Mission()->OnWorkBenchDepleted.Add(this, &WorkAreaUIBottleneckIndicator::EvaluateBottleneck);
    area.OnLevelUpgrade.Add(this, &WorkAreaUIBottleneckIndicator::DisableBottleneckIndicator);
    if (area.Workstation() == Workstation::Elevator) {
        area.OnWorkCycleCompleted.Add(this, &WorkAreaUIBottleneckIndicator::OnWorkCycleCompleted);
    }
}

void WorkAreaUIBottleneckIndicator::DisableBottleneckIndicator() {
    waitingNextCycle = true;
    bottleneckIndicator->SetActive(false);
}

void WorkAreaUIBottleneckIndicator::EvaluateBottleneck(Workstation depleted) {
    // At the top level no upgrade could clear the warning, so it is reset instead.
    if (!workArea || workArea->IsMaxLevel() || !AreBottlenecksUnlocked()) {
        DisableBottleneckIndicator();
    } else if (workArea->Workstation() == Workstation::Deliverer) {
        if (depleted == Workstation::Elevator) {
            Report();
        }
    } else if (depleted == Workstation::Elevator) {
        // Hides the elevator's warning but leaves waitingNextCycle as it is, so a report already
        // forgiven is not forgiven again.
        bottleneckIndicator->SetActive(false);
    } else if (depleted == Workstation::Platform) {
        BlameElevator();
    }
}

void WorkAreaUIBottleneckIndicator::OnWorkCycleCompleted() {
    if (std::ranges::any_of(ActiveHangar::Mission()->EngineerWorkAreas(), IsStarved)) {
        BlameElevator();
    }
}

void WorkAreaUIBottleneckIndicator::BlameElevator() {
    // The deliverers' warning takes precedence. A report dropped here does not use up the forgiven
    // one.
    if (!IsShownOver(*ActiveHangar::Mission()->DelivererWorkArea())) {
        Report();
    }
}

void WorkAreaUIBottleneckIndicator::Report() {
    // The first call after a reset finds true, stores false and shows nothing; the second finds
    // false and shows the warning.
    if (!std::exchange(waitingNextCycle, false)) {
        bottleneckIndicator->SetActive(true);
    }
}
