/*
 * Drives a running game through the moves that the mission tests need, and builds the saves they
 * start from. A test makes a save and hands it to Begin, which has to come before the moves,
 * because they act on the current session. Moves that cost something refill the wallets first, so
 * a star balance can't be compared across them. Moves that take time repeat a touch until an
 * analytics counter rises.
 */
#include "ChallengeTest.h"

#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/ui/Button.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "inventory/drops/DropItem.h"
#include "leaders/SuperWorkerCatalog.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/launch/MinigameCollectible.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "persistence/GameSaveFile.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "research/ResearchCenter.h"
#include "research/ResearchInfo.h"
#include "services/analytics/Analytics.h"

// Each number must match a row of the database, as the search result is dereferenced at once. The
// goal and the reward are overwritten after the mission is built, so tests don't depend on what
// was rolled.
std::shared_ptr<GameSaveFile> ChallengeTest::SaveWithMissions(const std::vector<std::string>& numbers, int goal) {
    const auto save = SampleSave("AfterTutorial");
    PlayerMissionsModel& missions = save->Model().playerModel.missions;
    // With this set, the slots that the list leaves empty are filled at boot; without it they wait
    // for the first visit.
    missions.hasVisitedMissionCenter = true;
    const auto& rows = DailyMissionDatabase::Instance().Collection().missions;
    for (const std::string& number : numbers) {
        const auto row = std::ranges::find(rows, number, &DailyMission::missionNumber);
        const auto mission = std::make_shared<DefinedDailyMission>(*row, 1, false, false);
        mission->objective = goal;
        mission->hardCurrencyReward = 10;
        missions.dailyMissions.push_back(mission);
    }
    return save;
}

void ChallengeTest::Begin(const std::shared_ptr<GameSaveFile>& save) {
    Boot(save);
    EnterHangar();
    Step(2);
}

int ChallengeTest::Stars() {
    return Session().Player().HardCurrencyWallet().Current();
}

void ChallengeTest::MakeRich() {
    Session().Player().SoftCurrencyWallet().SetCurrent(Number(1e200));
    Session().Player().HardCurrencyWallet().SetCurrent(1'000'000);
    Session().Player().AdCurrencyWallet().SetCurrent(1'000'000);
}

void ChallengeTest::UpgradeArea(Workstation workstation, int levels) {
    MakeRich();
    for (const auto& area : Mission().AllWorkAreas()) {
        if (area->Workstation() == workstation) {
            ASSERT_TRUE(area->UpgradeFloor(levels));
            // Only the first matching area is upgraded, so the levels gained equal the argument.
            return;
        }
    }
    FAIL() << "the hangar has no such work area";
}

void ChallengeTest::CollectDropItem() {
    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool(
        "DropItem", Engine::Load<Engine::Template>("Rewards/DropItem"), 0);
    const auto item = pool.GetElement<DropItem>();
    item->Setup({}, Number(10), DropItemConfiguration::DefaultConfiguration);
    // Read before the first touch, so that only an item collected here ends the wait.
    const int collected = Session().Analytics().DropItemsCollected();
    ASSERT_TRUE(PlayUntil([&] {
        Engine::PointerEvent touch;
        item->OnPointerDown(touch);
        return Session().Analytics().DropItemsCollected() > collected;
    }));
}

void ChallengeTest::HitTarget() {
    if (!Mission().Minigame()) {
        Launch();
    }
    const int hits = Session().Analytics().MinigameSuccessInteractions();
    ASSERT_TRUE(PlayUntil([hits] {
        // A target may be absent at a given moment, so each attempt looks it up again.
        if (const auto target = Mission().Minigame()->GetInChildren<MinigameCollectible>()) {
            target->GetInChildren<Engine::Button>()->Click();
        }
        return Session().Analytics().MinigameSuccessInteractions() > hits;
    }));
}

void ChallengeTest::BuyResearch() {
    MakeRich();
    for (const HangarId hangar : Session().AvailableHangars()) {
        Session().ResearchCenter()->ChangeSelectedHangar(hangar);
        const BaseResearchInfo* lists[] = {&Session().GameInfoCache().Get(hangar)->HangarResearches(),
                                           &Session().GlobalResearches()};
        for (const BaseResearchInfo* list : lists) {
            const auto researches = list->ActiveResearches();
            // Hangar researches are tried before the global ones, and the first incomplete one
            // gets a single level.
            const auto open = std::ranges::find(researches, false, &ActiveResearch::IsComplete);
            if (open != researches.end()) {
                (*open)->UpgradeResearch(1);
                return;
            }
        }
    }
    FAIL() << "no research is left to buy";
}

SuperWorker& ChallengeTest::RaiseLeader(std::string_view id, int level) {
    MakeRich();
    Inventory::Current().Add(SuperWorkerCatalog::Instance().FindSuperWorker(id), 1);
    SuperWorker& leader = Session().SuperWorkerManager().GetSuperWorker(id);
    // The goal is read again for every level, and a leader already at the level skips the loop.
    // From level 2 to 4 it runs for 3 and 4.
    for (int next = leader.Level() + 1; next <= level; ++next) {
        leader.SetCurrentCardAmount(leader.GoalCardAmount());
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(leader.Upgrade()) << id << " to level " << next;
    }
    return leader;
}
