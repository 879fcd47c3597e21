/*
 * Runs one station's economy and its link to the saved floor: the unlock, level purchases, bench
 * loads and crew restarts. Setup binds the record first, because level, lock state and balance row
 * are all read through it, and then connects the benches to two handlers. A bench change goes from
 * its handler into the floor record and ends in ResumeAutoWork. A purchase runs through price,
 * coin check, milestone reward, record, bench, payment and event, in that order. Derived areas
 * supply the balance rows and a research multiplier.
 */
#include "production/areas/BaseWorkArea.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "foundation/Mathn.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "production/Player.h"
#include "production/areas/WorkAreaMaxUpgradeHandler.h"
#include "production/areas/WorkBench.h"
#include "production/boosts/WorkAreaBoostManager.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/world/WorkAreaParticlesManager.h"
#include "production/workers/Worker.h"
#include "store/piggybank/PiggyBankManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/hud/PersistentUI.h"

namespace {

SoftCurrencyManager& Coins() {
    return GameSession::Current()->Player().SoftCurrencyWallet();
}

/// A milestone's star credits fly from the upgrade panel while it is open, and else from the area's button.
SourcePosition BonusOrigin(const BaseWorkArea& area) {
    // The panel's pivot position is used as a screen point as it stands, while the area's button
    // has to go through ScreenPointOf.
    const auto pivot = GameSession::Current()->PersistentUI()->UpgradeUI()->HardCurrencyPivot();
    if (pivot->IsActiveInHierarchy()) {
        return Engine::Vec2(pivot->Position());
    }
    return ActiveHangar::ScreenPointOf(area.UiPivotAreaUpgrade()->Position());
}

} // namespace

BaseWorkArea::BaseWorkArea() = default;
BaseWorkArea::~BaseWorkArea() = default;

// Setup copes with a missing sink or floor number, but uses the source bench unconditionally. An
// area without a source of its own must therefore be given one through SetWorkBenchSource first.
void BaseWorkArea::Describe(Engine::Fields& fields) {
    fields.Optional("workAreaUITemplate", workAreaUITemplate);
    fields.Optional("workBenchSource", workBenchSource);
    fields.Optional("workBenchSink", workBenchSink);
    fields("uiPivotAreaUpgrade", uiPivotAreaUpgrade);
    fields("constructionParticlesPivot", constructionParticlesPivot);
    fields.Optional("floorNumber", floorNumberText);
}

void BaseWorkArea::OnRemove() {
    // From here on the base MaxUpgradeAmount answers 0, also to listeners of the event below.
    maxUpgradeHandler.reset();
    OnWorkAreaDestroy.Raise();
}

void BaseWorkArea::Bind(Floor& floor) {
    floorData = &floor;
    hangarResearchInfo = SpaceCenterSession::Current()->HangarModifiers();
    globalResearchInfo = GameSession::Current()->GlobalHangarModifiers();
}

void BaseWorkArea::Setup(Floor& floor) {
    // Must come first: Level() and FloorNumber() throw until the record is bound.
    Bind(floor);
    boostManager = std::make_unique<::WorkAreaBoostManager>(*this);
    workAreaBalance = GetBalance(Level());
    unlockCost = WorkAreaBalance().UnlockCost();
    maxUpgradeHandler =
        std::make_unique<WorkAreaMaxUpgradeHandler>(Coins(), *this, *GameSession::Current()->ResearchCenter());

    // Connected before the bench is set up, so a change raised during its set-up already reaches
    // the handler. The sink below is connected after its set-up.
    workBenchSource->OnChange.Add(this, &BaseWorkArea::HandleSourceChange);
    workBenchSource->Setup(*this, floor.sourceWorkBenchLoad);
    if (workBenchSink) {
        workBenchSink->Setup(*this, floor.sinkWorkBenchLoad);
        workBenchSink->OnChange.Add(this, &BaseWorkArea::HandleSinkChange);
    }
    if (floorNumberText) {
        // Floors count from 0 in the record and from 1 on the sign: floor 0 shows "1".
        floorNumberText->SetText(std::to_string(FloorNumber() + 1));
    }
    // Raised last, so that listeners find the record, the balance row and the benches in place.
    OnLevelUpgrade.Raise(0);
}

Floor& BaseWorkArea::FloorData() const {
    if (!floorData) {
        throw Engine::InvalidOperation("The work area has not been set up.");
    }
    return *floorData;
}

HangarId BaseWorkArea::CurrentHangar() {
    return SpaceCenterSession::Current()->Id();
}

// Returns the row cached by Setup and UpgradeFloor, not a fresh lookup. Code that changes the
// level by another way leaves this row at the old level.
const IWorkAreaBalance& BaseWorkArea::WorkAreaBalance() const {
    if (!workAreaBalance) {
        throw Engine::InvalidOperation("The work area has no balance row.");
    }
    return *workAreaBalance;
}

WorkAreaBoostManager& BaseWorkArea::WorkAreaBoostManager() const {
    return *Engine::Ref(boostManager.get());
}

const WorkAreaBoost& BaseWorkArea::WorkAreaBoost() const {
    return WorkAreaBoostManager().WorkAreaBoost();
}

void BaseWorkArea::StopWork() {
    for (const auto& worker : Workers()) {
        worker->StopWork();
    }
}

void BaseWorkArea::MakeWorkersWork() {
    // By index, because whatever a starting worker sets off may change the crew.
    for (std::size_t index = 0; index < Workers().size(); ++index) {
        Workers()[index]->LookForWork(false);
    }
}

// An area that is already unlocked reports true without charging, so overrides that go on after a
// true result must tolerate being run again.
bool BaseWorkArea::Unlock() {
    if (!IsLocked()) {
        return true;
    }
    if (!Coins().Spend(unlockCost, ActiveHangar::ScreenPointOf(uiPivotAreaUpgrade->Position()))) {
        return false;
    }
    // Cleared before the event, so listeners already see the area as unlocked. The overrides in
    // derived areas reveal their art only after this method returns.
    FloorData().locked = false;
    GameSession::Current()->FeedbackManager()->WorkAreaParticles()->PlayParticles(Workstation(),
                                                                                  *constructionParticlesPivot);
    OnUnlock.Raise();
    return true;
}

// Four multipliers are combined, so discounts compound instead of adding up: 0.9 and 0.9 with the
// others at 1 give 0.81, and a row cost of 1000 becomes about 810.
Number BaseWorkArea::GetLevelUpgradeCost(int level) const {
    const float discount = WorkAreaBoost().UpgradeCostMultiplier() * globalResearchInfo->OverallUpgradeCostModifier() *
                           hangarResearchInfo->OverallUpgradeCostModifier() * UpgradeCostResearchMultiplier();
    return GetBalance(level)->UpgradeCost() * discount;
}

Number BaseWorkArea::GetUpgradeCost(int levelAmount) {
    if (levelAmount < 0) {
        return Number::Zero;
    }
    // The handler already holds the price for the largest affordable amount, so the sum below is
    // skipped for it.
    if (levelAmount == MaxUpgradeAmount()) {
        return maxUpgradeHandler->MaxUpgradeCost();
    }
    // Stops at the last level: at level 9 of 10, a request for 5 prices one level. From level 3,
    // two levels cost the rows of 3 and 4, as the row of the starting level holds the price of
    // leaving it.
    const int target = Level() + std::min(levelAmount, WorkAreaBalance().MaxLevel() - Level());
    Number cost;
    for (int level = Level(); level < target; ++level) {
        cost += GetLevelUpgradeCost(level);
    }
    return cost;
}

int BaseWorkArea::MaxUpgradeAmount() {
    return maxUpgradeHandler ? maxUpgradeHandler->MaxUpgradeAmount() : 0;
}

// Hops from milestone to milestone by NextBoostLevel, where 0 ends the chain. From level 8 with
// milestones at 10 and 25, a target of 30 adds the rewards in rows 10 and 25, while a target of 24
// adds only that of row 10.
int BaseWorkArea::GetHardCurrencyRewardAmount(int targetLevel) const {
    int sum = 0;
    const IWorkAreaBalance* row = GetBalance(Level());
    while (row->NextBoostLevel() != 0 && targetLevel >= row->NextBoostLevel()) {
        row = GetBalance(row->NextBoostLevel());
        sum += row->HardCurrencyPerBoost();
    }
    return sum;
}

bool BaseWorkArea::UpgradeFloor(int levels) {
    // Keeps the result between level 0 and the maximum: at level 8 of 10, a request for 5 becomes
    // 2 and one for -20 becomes -8.
    levels = std::max(-Level(), std::min(levels, WorkAreaBalance().MaxLevel() - Level()));
    const Number cost = GetUpgradeCost(levels);
    // At the maximum a purchase is clamped to 0 levels and refused here, but a negative amount
    // passes this test, so a finished area can still be lowered.
    if (!Coins().CanSpend(cost) || (levels >= 0 && IsMaxLevel())) {
        return false;
    }
    // Must run before the record is upgraded: milestones are counted from the current level, and
    // afterwards the new ones would already lie behind it.
    ApplyHardCurrencyBonus(Level() + levels);
    FloorData().Upgrade(levels);
    workBenchSource->UpgradeWorkbench(levels);
    // The cached row has to follow the level, because the maximum level and the worker slots are
    // read from it.
    workAreaBalance = GetBalance(Level());
    Coins().Spend(cost);
    OnLevelUpgrade.Raise(levels);
    return true;
}

// The piggy bank and the wallet are each credited with the full amount. With no milestone reached
// it returns early, so neither the credits nor the sound are triggered.
void BaseWorkArea::ApplyHardCurrencyBonus(int targetLevel) {
    const int amount = GetHardCurrencyRewardAmount(targetLevel);
    if (amount == 0) {
        return;
    }
    const auto session = GameSession::Current();
    const SourcePosition origin = BonusOrigin(*this);
    session->Player().PiggyBank().Earn(amount, origin);
    session->Player().HardCurrencyWallet().Earn(amount, CurrencyEarnSource::WorkerUpgrade, origin);
    PlaySound(&SoundEffectsManager::GainHardCurrency);
}

void BaseWorkArea::HandleSourceChange(Number load) {
    // Saved first: a listener may change the bench again, and its newer load must be the one that stays.
    FloorData().sourceWorkBenchLoad = load;
    OnSourceWorkBenchValueChange.Raise(load);
    if (Mathn::IsApproximatelyZero(load)) {
        OnWorkBenchDepleted.Raise(Workstation());
    }
    ResumeAutoWork();
}

void BaseWorkArea::HandleSinkChange(Number load) {
    FloorData().sinkWorkBenchLoad = load;
    ResumeAutoWork();
}

// Wakes the crew only while auto work is on and a mission is in a state other than its end.
// Without a mission or a current state, bench changes are still saved but start nobody.
void BaseWorkArea::ResumeAutoWork() {
    const auto mission = ActiveHangar::Mission();
    const auto state = mission ? mission->CurrentState() : nullptr;
    if (autoWork && state && state->State() != ObjectiveStateEnum::MissionEndObjectiveState) {
        MakeWorkersWork();
    }
}

std::string WorkstationExtensionMethods::ToLocalizedString(Workstation workstation) {
    switch (workstation) {
    case Workstation::Platform: return Engine::Localization::Translate("Main/upgrade_ui_plat_title");
    case Workstation::Elevator: return Engine::Localization::Translate("Main/upgrade_ui_elev_title");
    case Workstation::Deliverer: return Engine::Localization::Translate("Main/upgrade_ui_deliv_title");
    }
    // Reached only by a value outside the three cases above.
    return {};
}
