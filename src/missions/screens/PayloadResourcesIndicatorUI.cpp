/*
 * Shows the type and amount of the artifact resources a launch brings, on a tag anchored to the
 * top floor. Initialize binds it to the mission, fills in the content once and subscribes to the
 * two events that can change its visibility. Each of them runs the same test again, so the tag
 * holds no state of its own about the phase.
 */
#include "missions/screens/PayloadResourcesIndicatorUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "missions/rockets/RocketTransport.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(PayloadResourcesIndicatorUI);

void PayloadResourcesIndicatorUI::Describe(Engine::Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("resourceAmountText", resourceAmountText);
}

void PayloadResourcesIndicatorUI::Initialize() {
    SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    // Set before anything else, since both the anchor and the visibility test read it.
    mission = spaceCenter.Mission();
    spaceCenter.OnSubObjectiveStart.Add(this, &PayloadResourcesIndicatorUI::EvaluateVisibility);
    // The crawler's arrival changes the answer without a new sub-objective, so it needs a
    // subscription of its own.
    mission->MissionBuilder()->Transport()->OnDestinationReached.Add(this,
                                                                     &PayloadResourcesIndicatorUI::EvaluateVisibility);
    AnchorToTopFloor();
    ShowResources();
    EvaluateVisibility();
}

bool PayloadResourcesIndicatorUI::ShouldBeEnabled() const {
    // All three have to hold: the payload step is not the current one, the crawler stands at the
    // tower, and at least one rocket was launched before.
    return !IsPayloadState(mission->CurrentState()->CurrentSubObjectiveStateEnum()) &&
           mission->MissionBuilder()->Transport()->HasReachedDestination() &&
           GameSession::Current()->TotalRocketsLaunched() > 0;
}

// Needs at least one work area, as it takes the last in the list.
void PayloadResourcesIndicatorUI::AnchorToTopFloor() const {
    // The builder lists the engineer floors last, from the ground up.
    Get<WorldAnchor>()->SetPivot(mission->AllWorkAreas().back()->UiPivotAreaUpgrade());
}

void PayloadResourcesIndicatorUI::ShowResources() const {
    const GameInfo& hangar = SpaceCenterSession::Current()->GameInfo();
    // The reward depends on hangar and level, and the pair must have a balance entry because the
    // result is dereferenced.
    const GameBalance& balance = *BalanceDatabase::Instance().GetGameBalance(hangar.HangarId(), hangar.RealLevel());
    resourceAmountText->SetText(std::to_string(balance.ResourceRewardAmount()));
    resourceIcon->SetSprite(ArtifactResourceIconDatabase::Instance().GetIcon(balance.ResourceRewardType()));
}
