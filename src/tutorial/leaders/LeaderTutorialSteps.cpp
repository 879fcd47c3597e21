/*
 * Moves two leader tutorials through their substeps and saves the position after each, so that a
 * restart can pick up the chain. A substep that ends is stopped, the position after it is saved,
 * and EvaluateSubstep then reads that position to start the next one or end the step. The first
 * tutorial looks its substeps up in an array by position, while the second waits for skill
 * currency and then runs two fixed ones.
 */
#include "tutorial/leaders/LeaderTutorialSteps.h"

#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "leaders/collection/CollectionCenterTab.h"
#include "store/shop/IAPShopButton.h"
#include "tutorial/Stage.h"
#include "tutorial/leaders/BaseLeaderObtainedSubstep.h"

ENGINE_REGISTER(NewLeaderUnlockedTutorialStep);
ENGINE_REGISTER(UpgradeLeaderTutorialStep);

using namespace Stage;

void LeaderTutorialStep::StartSubstep(BaseLeaderObtainedSubstep& link, int substepId) {
    // Both fields must be set before Start, because a substep with nothing to do calls End from
    // inside it, and OnSubstepEnd then needs them.
    running = link;
    runningId = substepId;
    link.Start(*this);
}

void LeaderTutorialStep::OnSubstepEnd() {
    std::exchange(running, nullptr)->Stop();
    OnSubstepSetAsEnded();
    EvaluateSubstep();
}

void LeaderTutorialStep::OnLeave() {
    if (running) {
        // Leaving in mid-chain stops the substep but does not advance the saved position.
        running->Stop();
    }
}

void NewLeaderUnlockedTutorialStep::Describe(Engine::Fields& fields) {
    fields("endGameUISubstep", chain[END_GAME_UI]);
    fields("clickGhostSubstep", chain[CLICK_LEADER_GHOST]);
    fields("unlockSubstep", chain[UNLOCK_LEADER]);
    fields("assignSubstep", chain[ASSIGN_LEADER]);
    fields("boostSubstep", chain[BOOST_LEADER]);
}

void NewLeaderUnlockedTutorialStep::OnStartInSpaceCenter() {
    Hide({HudPart::Multiplier});
    if (Substep() == UNLOCK_LEADER || Substep() == ASSIGN_LEADER) {
        // These happen in the collection, which a restart has closed.
        HoldCompanion();
        // The ghost runs under the position before the saved one, so that its end leads back
        // there: saved at ASSIGN_LEADER (3), it runs as 2, its end saves 3, and chain[3] starts.
        StartSubstep(*chain[CLICK_LEADER_GHOST], Substep() - 1);
    } else {
        EvaluateSubstep();
    }
}

void NewLeaderUnlockedTutorialStep::EvaluateSubstep() {
    if (Substep() < END_GAME_UI || Substep() >= AFTER_BOOST_LEADER) {
        End();
        return;
    }
    if (Substep() == CLICK_LEADER_GHOST) {
        BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault());
    }
    if (Substep() > END_GAME_UI) {
        HoldCompanion();
    }
    StartSubstep(*chain.at(static_cast<std::size_t>(Substep())), Substep());
}

void NewLeaderUnlockedTutorialStep::OnLeave() {
    LeaderTutorialStep::OnLeave();
    Tabs().CollectionCenterButton()->SetLocked(false);
    Tabs().ShopButton()->SetLocked(false);
    Hide({HudPart::Multiplier});
}

void UpgradeLeaderTutorialStep::Describe(Engine::Fields& fields) {
    fields("clickGhostSubstep", clickGhostSubstep);
    fields("upgradeSubstep", upgradeSubstep);
}

void UpgradeLeaderTutorialStep::OnStartInSpaceCenter() {
    const auto tryToIntroduce = [this] {
        // The wallet is tested first, so an empty one does not use up the flag. The flag keeps
        // later prizes from starting a second introduction.
        if (Session().Player().SkillCurrencyWallet().Current() > 0 && !std::exchange(isIntroducing, true)) {
            StartRoutine(Introduce());
        }
    };
    listen.On(ItemEarnedFeedback::Current().OnPrizesDepleted, tryToIntroduce);
    tryToIntroduce();
}

Engine::Routine UpgradeLeaderTutorialStep::Introduce() {
    // The step points into the hangar, which a launch would take away under it. A frame passes first, because a game
    // that is just starting has yet to open its first screen.
    co_await Engine::NextFrame();
    co_await Engine::Until([this] { return IsCalm() && IsCompanionFree(); });
    Say("Main/tutorial_upgrade_leader_01", [this] {
        ReturnToHangar();
        StartSubstep(*clickGhostSubstep, CLICK_LEADER_GHOST);
    });
}

void UpgradeLeaderTutorialStep::EvaluateSubstep() {
    // The ghost ran as 1, so its end saves 2, which is OPEN_LEADER. The upgrade substep's end
    // saves 3 and finishes the step.
    if (Substep() == OPEN_LEADER) {
        StartSubstep(*upgradeSubstep, OPEN_LEADER);
    } else {
        End();
    }
}
