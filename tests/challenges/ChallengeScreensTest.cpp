/*
 * Runs the challenge screens inside a real session and reads what the player would see: badge
 * numbers, a slot's countdown, the chest in the header and the notices about progress. Saves with
 * chosen missions and goals make the number of upgrades needed for each state predictable. Most
 * tests change the session first and then look at the widgets, while the rule for when a notice is
 * due is tested alone.
 */
#include "ChallengeTest.h"

#include "challenges/ChallengeCenter.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "challenges/missions/screens/DailyMissionEntryUI.h"
#include "challenges/missions/screens/DailyMissionHeader.h"
#include "challenges/missions/screens/MissionNotificationBadgeManager.h"
#include "challenges/missions/screens/MissionNotificationBadgeUI.h"
#include "challenges/screens/ChallengeCenterTab.h"
#include "challenges/screens/ChallengeCenterUI.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "inventory/opening/LootBoxManager.h"
#include "production/Player.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/toggles/TabUI.h"
#include "ui/widgets/NotificationBadge.h"

namespace {

using ChallengeScreens = ChallengeTest;

/// Empty while the button shows no badge.
std::string BadgeOn(const Engine::Component& button) {
    const auto badge = button.GetInChildren<NotificationBadge>();
    return badge ? badge->GetInChildren<Engine::Label>()->Text() : "";
}

TEST_F(ChallengeScreens, TheBadgesCountWhatCanBeCollected) {
    // With a goal of 1, a single elevator upgrade completes the first mission.
    Begin(SaveWithMissions({"mission_10", "mission_00", "mission_15"}, 1));
    ChallengeCenterTab& tab = *Session().PersistentUI()->CommandTableUI()->ChallengeCenterButton();
    EXPECT_EQ(BadgeOn(tab), "");

    tab.SetLocked(true);
    UpgradeArea(Workstation::Elevator, 1);
    for (const ArtifactResource resource : {ArtifactResource::Water, ArtifactResource::Metal}) {
        // Enough for a claim; each of the two resources adds one to the badge.
        Session().Player().ArtifactResourcesWallets().GetWallet(resource).Earn(1000, CurrencyEarnSource::Other);
    }
    // Three rewards wait by now, but a locked button shows no number. Unlocking brings it up
    // without any new event: one mission and two resources.
    EXPECT_EQ(BadgeOn(tab), "");
    tab.SetLocked(false);
    EXPECT_EQ(BadgeOn(tab), "3");

    Session().ChallengeCenter()->Open();
    const ChallengeCenterUI& screen = *Session().ChallengeCenter()->ChallengeCenterUI();
    EXPECT_EQ(BadgeOn(*screen.ResourcesMissionsTab()), "2");
    EXPECT_EQ(BadgeOn(*screen.DailyMissionsTab()), "1");

    Manager().ClaimMissionReward(Slots().front()->missionInstanceId);
    EXPECT_EQ(BadgeOn(tab), "2");
    EXPECT_EQ(BadgeOn(*screen.DailyMissionsTab()), "");
}

TEST_F(ChallengeScreens, AWaitingSlotCountsItsCooldownAnewAfterTheClockWentBack) {
    Begin(SaveWithMissions({"mission_00", "mission_09", "mission_10"}, 1));
    Manager().ClaimMissionReward(Slots().front()->missionInstanceId);
    Session().ChallengeCenter()->Open();
    const auto waiting = [] {
        const auto slots = Engine::Scenes::FindAll<DailyMissionEntryStateCooldown>();
        // This expectation does not stop the lambda, so the line below still has to allow for an
        // empty list.
        EXPECT_EQ(slots.size(), 1u);
        return slots.empty() ? "" : slots.front()->Object().Find("TimeLeft")->Get<Engine::Label>()->Text();
    };
    Play(1.1f);
    // A little over a second of four hours has gone, and the text drops the seconds.
    EXPECT_EQ(waiting(), "3h 59m");
    // Measured from the old start, the wait would now be two years longer. Instead the slot begins
    // its four hours again.
    Engine::WallClock::Advance(Engine::TimeSpan::FromDays(-2 * 365));
    Play(1.1f);
    EXPECT_EQ(waiting(), "3h 59m");
}

TEST_F(ChallengeScreens, TheBadgeInvitesUntilTheFirstVisit) {
    Begin(SampleSave("AfterTutorial"));
    const ChallengeCenterTab& tab = *Session().PersistentUI()->CommandTableUI()->ChallengeCenterButton();
    EXPECT_EQ(BadgeOn(tab), "1");
    Session().ChallengeCenter()->Open();
    // The number goes with the visit alone: nothing was claimed.
    EXPECT_EQ(BadgeOn(tab), "");
}

TEST_F(ChallengeScreens, TheHeadersChestIsOpenedOnceAndShownInItsSceneOverTheHud) {
    Begin(SampleSave("AfterTutorial"));
    const auto& chest = CatalogDatabase::Instance().GetCatalogItem(LootBoxCatalog::SuperMissionLootBox);
    Inventory::Current().Add(chest, 1);
    Inventory::Current().Add(chest, 1);
    bool hasStarted = false;
    LootBoxManager::OnSceneStart.Add(this, [&] { hasStarted = true; });
    Session().ChallengeCenter()->Open();
    Step(2);
    const auto header = Session().ChallengeCenter()->ChallengeCenterUI()->GetInChildren<DailyMissionHeader>();
    Engine::Button& open = *header->Object().Find("Open")->Get<Engine::Button>();
    open.Click();
    // Both clicks come before another frame runs. With two chests in the inventory, a click that
    // counted twice would leave none instead of one.
    open.Click();
    EXPECT_EQ(PlayerMissions::UnopenedChests().size(), 1u);
    // While the chest is on its way to opening, the back button finds nothing to close, and the
    // HUD stays up.
    EXPECT_FALSE(Session().PersistentUI()->CloseableUIManager()->HandleBackButton());
    EXPECT_TRUE(Session().PersistentUI()->IsActiveSelf());

    ASSERT_TRUE(PlayUntil([&] { return hasStarted; }, 10));
    EXPECT_TRUE(Engine::Scenes::Find(LootBoxManager::SceneName));
    // Counted again once the scene runs, in case the start of the scene took the second chest.
    EXPECT_EQ(PlayerMissions::UnopenedChests().size(), 1u);
}

TEST(MissionNotices, ComeAtEachQuarterOfTheGoal) {
    // A quarter is rounded up to whole steps, and the goal itself always counts. For 10 that is 3,
    // so notices come at 3, 6, 9 and 10; for 3 it is 1, so each step brings one.
    const std::map<int, std::vector<int>> stepsByGoal{
        {1, {1}}, {3, {1, 2, 3}}, {10, {3, 6, 9, 10}}, {12, {3, 6, 9, 12}}};
    for (const auto& [goal, expected] : stepsByGoal) {
        std::vector<int> shown;
        for (int step = 1; step <= goal; ++step) {
            if (MissionNotificationBadgeManager::ShouldShowNotification(step - 1, step, goal)) {
                shown.push_back(step);
            }
        }
        EXPECT_EQ(shown, expected) << goal;
    }
}

TEST_F(ChallengeScreens, QueuedNoticesAllPlayWheneverTheHudIsHidden) {
    // With a goal of 4 a quarter is one step, so each of the three upgrades queues a notice, one
    // for each moment of hiding below.
    Begin(SaveWithMissions({"mission_10", "mission_00", "mission_15"}, 4));
    for (int step = 0; step < 3; ++step) {
        UpgradeArea(Workstation::Elevator, 1);
    }
    const auto badge = Session().PersistentUI()->MissionBadgeManager()->GetInChildren<MissionNotificationBadgeUI>();
    int ended = 0;
    badge->OnNotificationEnd.Add(this, [&] { ++ended; });

    // While it slides in, while the ring fills, and while it leaves.
    for (const float seconds : {0.1f, 0.8f, 2.0f}) {
        const int before = ended;
        Play(seconds);
        Session().PersistentUI()->SetActive(false);
        Play(1);
        // No notice may end while the HUD is hidden, or the player would miss it.
        ASSERT_EQ(ended, before);
        Session().PersistentUI()->SetActive(true);
        // The interrupted notice must still come to its end once the HUD is back, or the queue
        // behind it would stand still.
        EXPECT_TRUE(PlayUntil([&] { return ended > before; }, 3)) << seconds;
    }
    // All three have played, so the badge has put itself away.
    EXPECT_FALSE(badge->IsActiveSelf());
}

} // namespace
