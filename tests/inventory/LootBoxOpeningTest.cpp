/*
 * Plays the opening of loot boxes as a player would, by tapping buttons and letting time pass.
 * LootBoxManager loads a scene that shows the cards one by one, then an overview, and closes at
 * the last tap; ItemEarnedFeedback queues popups and holds them back while that scene is up. Items
 * enter the inventory first, and the scene is then given their instance ids and counts. Many steps
 * depend on timing, so the lengths of the Play calls belong to what is tested.
 */
#include "engine/scene/Scenes.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/lootboxes/LootBox.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "inventory/opening/LootBoxManager.h"
#include "inventory/opening/RewardCard.h"
#include "leaders/CollectionCenter.h"
#include "production/wallets/Currency.h"
#include "rewards/RewardTest.h"
#include "ui/hud/PersistentUI.h"

#include <functional>

namespace {

class LootBoxOpeningTest : public RewardTest {
protected:
    void SetUp() override { Start(); }

    // Puts the item into the inventory and pairs its instance id with the count won now, which may
    // be less than the whole stack.
    static ItemCount Win(std::string_view itemId, int count) {
        return {Inventory::Current().Add(CatalogDatabase::Instance().GetCatalogItem(itemId), count)->itemInstanceId,
                count};
    }

    static void TapThroughTheScene() {
        // In a helper, a failed ASSERT leaves the helper alone; the calling test goes on to its
        // next line.
        ASSERT_TRUE(PlayUntil([] { return Shows("Screen/Continue"); }, 2));
        // The limit of 40 taps keeps a scene that never closes from hanging the run.
        for (int taps = 0; taps < 40 && Shows("Screen/Continue"); ++taps) {
            Tap("Screen/Continue");
        }
    }
};

TEST_F(LootBoxOpeningTest, CardsComeOneATapAndThenAllTogether) {
    std::string events;
    // The three handlers write into one string, so a comparison checks the order of the events as
    // well as their number.
    LootBoxManager::OnSceneStart.Add(this, [&] { events += "start "; });
    LootBoxManager::OnPrizeOverview.Add(this, [&] { events += "overview "; });
    LootBoxManager::OnSceneExit.Add(this, [&] { events += "exit"; });
    LootBoxManager::OpenLootBox("launch_chest_02", {Win("boost_income_local_03", 1), Win("boost_income_local_00", 1),
                                                    Win("super_worker_02", 1)});
    Play(0.5f);
    Tap("Screen/Continue");
    EXPECT_TRUE(Shows("1/3")) << "a tap before the first card must do nothing";
    Play(1);
    // The counter starts at 1/3, so two taps bring up the third and last card.
    Tap("Screen/Continue");
    Tap("Screen/Continue");
    EXPECT_TRUE(Shows("3/3"));

    Tap("Screen/Continue");
    // The tap after the last card starts the overview, but its event follows a little later,
    // within the next 0.6.
    EXPECT_EQ(events, "start ");
    Play(0.6f);
    EXPECT_EQ(events, "start overview ");
    std::vector<float> ranks;
    for (const auto& card : Engine::Scenes::FindAll<RewardCard>()) {
        ranks.push_back(card->Rank());
    }
    EXPECT_EQ(ranks, (std::vector<float>{0, 2, 3}));

    Tap("Screen/Continue");
    EXPECT_EQ(events, "start overview exit");
    EXPECT_FALSE(Engine::Scenes::Find(LootBoxManager::SceneName));
    EXPECT_TRUE(Session().PersistentUI()->IsActiveSelf());
}

TEST_F(LootBoxOpeningTest, ALeadersCardTellsOfTheUnlockAndOfSpareCards) {
    // One card is won beforehand and needed + 1 come in the box, so needed + 2 are held and 2 are
    // spare. Each spare card pays 5, hence the 2 * 5 below. The stars are read between the two
    // wins, so that whatever the first one did is not counted.
    const int needed = Session().CollectionCenter()->GetSuperWorkerInfo("super_worker_03").MaxCardAmount();
    Win("super_worker_03", 1);
    const int starsBefore = Stars().Current();
    LootBoxManager::OpenLootBox("launch_chest_02", {Win("super_worker_03", needed + 1)});

    EXPECT_TRUE(PlayUntil([] { return Shows("Ready to unlock!"); }, 4));
    Play(3);
    EXPECT_EQ(Stars().Current(), starsBefore + 2 * 5);
    EXPECT_TRUE(Shows("HardCurrency/Verdict"));
}

TEST_F(LootBoxOpeningTest, CardsThatCameInNoChestAreNotTitledAsOne) {
    // Each case reaches the same scene by another route. Where isAnnounced is set, a popup comes
    // first and has to be dismissed before the cards show.
    const struct {
        const char* what;
        std::function<void()> open;
        bool isAnnounced;
        const char* title;
    } cases[] = {
        {"a challenge chest",
         [] {
             LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(LootBoxCatalog::SuperMissionLootBox);
             LootBoxManager::OpenLootBox(LootBox(Inventory::Current().GetById(LootBoxCatalog::SuperMissionLootBox)));
         },
         false, "Challenge Chest"},
        {"cards won on the wheel",
         [] { ItemEarnedFeedback::Current().ShowSuperWorkerAsLootBox({Win("super_worker_02", 3)}); }, true,
         "Leader Cards"},
        {"cards bought", [] { ItemEarnedFeedback::Current().ShowSuperWorker("super_worker_02", 2, true); }, true,
         "Leader Cards"},
    };
    for (const auto& [what, open, isAnnounced, title] : cases) {
        open();
        if (isAnnounced) {
            Play(1.1f);
            Tap("Popup/Continue");
        }
        ASSERT_TRUE(PlayUntil([] { return Shows("Screen/Continue"); }, 2)) << what;
        EXPECT_TRUE(Shows(title)) << what;
        // Checks both directions: the chest's title shows for the chest and stays away for loose
        // cards. The string_view makes this a comparison of text rather than of pointers.
        EXPECT_EQ(Shows("Challenge Chest"), std::string_view(title) == "Challenge Chest") << what;
        TapThroughTheScene();
        // Gives the scene just closed time to settle before the next case opens its own.
        Play(1);
    }
}

TEST_F(LootBoxOpeningTest, TwoRequestsAtOnceMakeOneScene) {
    ExpectError("Multiple attempts to open lootbox scene after scene load.");
    LootBoxManager::OpenLootBox("launch_chest_00", {});
    // Asked for before the first scene has come up, so this request is logged as an error and
    // dropped. One pass of taps then leaves no scene behind.
    LootBoxManager::OpenLootBox("launch_chest_00", {});
    TapThroughTheScene();
    EXPECT_FALSE(Engine::Scenes::Find(LootBoxManager::SceneName));
}

TEST_F(LootBoxOpeningTest, EarnedItemsWaitTheirTurnAroundABox) {
    int depletions = 0;
    ItemEarnedFeedback& feedback = ItemEarnedFeedback::Current();
    feedback.OnPrizesDepleted.Add(this, [&] { ++depletions; });
    LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory("launch_chest_00");
    feedback.ShowCatalogItem("launch_chest_00", 1);
    // This one announces a box that is gone by then.
    feedback.ShowCatalogItem("launch_chest_00", 1);

    Play(0.4f);
    Tap("Popup/Continue");
    Play(0.5f);
    EXPECT_TRUE(Shows("You got Supply Pod!"));
    Tap("Popup/Continue");
    feedback.ShowCurrency({7, CurrencyType::Hard});
    Play(1);
    // The currency was queued while the box was opening, and its popup must wait until the scene
    // has closed.
    EXPECT_FALSE(Shows("Popup/Continue"));
    TapThroughTheScene();
    EXPECT_TRUE(Inventory::Current().LootBoxes().empty());

    Play(1);
    // Dismisses the announcement whose box is already opened. The queue has to move on to the
    // currency instead of stalling or opening a second scene.
    Tap("Popup/Continue");
    Play(1);
    EXPECT_TRUE(Shows("You got +7 Star Credits!"));
    // The queue counts as depleted when its last popup is dismissed, not when it is shown.
    EXPECT_EQ(depletions, 0);
    Tap("Popup/Continue");
    EXPECT_EQ(depletions, 1);
}

TEST_F(LootBoxOpeningTest, ABoxLeftUnopenedOpensFromTheCollection) {
    LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory("shop_worker_chest_00");
    Session().CollectionCenter()->Open();
    Play(1);
    Tap("Open");
    TapThroughTheScene();
    Play(1);
    EXPECT_TRUE(Inventory::Current().LootBoxes().empty());
    // The collection stays open behind the scene, and its Open button goes once no box is left.
    EXPECT_TRUE(Session().CollectionCenter()->IsOpen());
    EXPECT_FALSE(Shows("Open"));
}

} // namespace
