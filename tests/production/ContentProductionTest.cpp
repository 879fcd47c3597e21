/*
 * Puts each worker body through the actions of three animator prefabs, and checks which button
 * comes first in the upgrade panel's prefab. Both tests instantiate content directly, without
 * opening a hangar.
 */
#include "foundation/pools/ObjectPool.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "production/boosts/BoostFx.h"
#include "production/workers/AnimateChar.h"
#include "support/EngineTest.h"
#include "ui/widgets/ButtonBehaviourUI.h"

namespace {

using ContentProduction = EngineTest;

TEST_F(ContentProduction, EveryBodyCanActOutEveryWorkersCycle) {
    for (const auto& [type, name] : Engine::EnumEntries<WorkerBodyType>()) {
        const auto body = WorkerTemplateDatabase::Instance().GetByType(type).Instantiate();
        const auto references = body->Get<WorkerAnimationReferences>();
        // None must have particles for a finished cycle, but no entry among the boost effects.
        EXPECT_TRUE(references->workCompleteParticles->Particles(WorkerBoostEffect::None)) << name;
        EXPECT_FALSE(references->boostParticles->Find(WorkerBoostEffect::None)) << name;

        for (const char* path : {"Workers/Engineer", "Workers/Deliverer", "Workers/ElevatorOperator"}) {
            const auto actor = Engine::Instantiate<AnimateChar>(path);
            actor->Setup(body->Object());
            // States are picked at random, and an unknown one logs an error.
            for (int round = 0; round < 20; ++round) {
                // True in rounds 0, 2 and so on up to 18, false in the other ten, so both values
                // of the argument get ten random picks.
                actor->Walk(round % 2 == 0);
                actor->Load();
                actor->Work();
                actor->Idle(true);
                actor->Commemoration();
            }
        }
    }
}

TEST_F(ContentProduction, TheUpgradePanelsFirstButtonBuys) {
    const auto panel = Engine::Instantiate("UI/Production/UpgradeUI");
    EXPECT_EQ(panel->GetInChildren<ButtonBehaviourUI>(Engine::Search::IncludeInactive)->Object().Name(), "Upgrade");
}

} // namespace
