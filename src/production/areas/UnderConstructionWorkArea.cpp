/*
 * Prices the payload and sells it for either currency. Setup works out both prices, and later
 * research can lower the coin price, which is then announced through OnUpgradeCostChanged. Both
 * ways of buying first take the money from their wallet and then meet in OnPurchase, which moves
 * the mission on and raises OnLevelUpgrade.
 */
#include "production/areas/UnderConstructionWorkArea.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "production/Player.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(UnderConstructionWorkArea);

void UnderConstructionWorkArea::Setup(Floor& floor) {
    Bind(floor);
    const int level = SpaceCenterSession::Current()->GameInfo().RealLevel();
    gameBalance = BalanceDatabase::Instance().GetGameBalance(CurrentHangar(), level);
    upgradeCost = gameBalance->GetUnlockCost(HangarResearchInfo(), GlobalResearchInfo());
    // With a factor of 10 at level 2 this is 10 * 3 = 30. Research does not touch this price, so
    // it holds until the next Setup.
    hardCurrencyCost = gameBalance->PayloadCostFactor() * (level + 1);

    auto& researchUpgraded = GameSession::Current()->ResearchCenter()->OnResearchUpgraded;
    // Setup may run more than once on the same object. Removing the old handler first keeps a
    // single one, so an upgrade is not handled twice.
    researchUpgraded.RemoveAll(this);
    researchUpgraded.Add(this, [this](HangarId, ResearchId research, ResearchType) { UpdateCost(research); });
}

void UnderConstructionWorkArea::UpdateCost(ResearchId researchId) {
    if (researchId == ResearchId::CheaperMaterials) {
        upgradeCost = gameBalance->GetUnlockCost(HangarResearchInfo(), GlobalResearchInfo());
        OnUpgradeCostChanged.Raise();
    }
}

bool UnderConstructionWorkArea::UpgradeFloor(int) {
    // A refused payment returns before OnPurchase, so neither the mission nor the listeners hear
    // of it.
    if (!GameSession::Current()->Player().SoftCurrencyWallet().Spend(upgradeCost)) {
        return false;
    }
    OnPurchase();
    return true;
}

bool UnderConstructionWorkArea::UpgradeFloorHardCurrency(SourcePosition position) {
    if (!GameSession::Current()->Player().HardCurrencyWallet().Spend(hardCurrencyCost, position)) {
        return false;
    }
    AnalyticsManager::HardCurrencySpent(HardCurrencySpentSource::Payload, hardCurrencyCost);
    OnPurchase();
    return true;
}

void UnderConstructionWorkArea::OnPurchase() {
    PlaySound(&SoundEffectsManager::AssemblyPayload);
    const auto state = ActiveHangar::Mission()->CurrentState();
    // The mission may have no current state, and the payload may be bought while another kind of
    // sub-objective is running. In both cases the purchase still counts, but no progress is
    // completed.
    if (state && IsPayloadState(state->CurrentSubObjectiveStateEnum())) {
        state->CurrentSubObjectiveState()->CompleteProgress();
    }
    // Raised last, because a listener may take this area away in answer. Nothing after it may use
    // the members.
    OnLevelUpgrade.Raise(1);
}
