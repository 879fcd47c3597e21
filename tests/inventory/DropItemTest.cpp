/*
 * Checks how likely a worker is to drop an item, when drops appear and vanish, and what a tap on
 * one pays. The chance is tested as plain arithmetic. The other tests start a session and let game
 * time run until a DropItem is found in the scene, so they depend on the whole production loop
 * working.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "inventory/drops/DropItemCreator.h"
#include "persistence/GameSessionModel.h"
#include "rewards/RewardTest.h"
#include "services/analytics/Analytics.h"
#include "ui/cameras/HangarCameraManager.h"

namespace {

TEST(DropChance, FallsWithTheTripsAndTheCrew) {
    // The cases fit 0.75 less 0.175 for each trip after the first, and a share that shrinks with
    // the crew: 0.75 * 2 / (workers + 1) gives 0.5 for two and 0.375 for three. A bonus is added
    // but cannot lift the chance above 0.75, and 0.2 is the floor. Trip 3 with a bonus of 0.2
    // gives 0.4 + 0.2 = 0.6.
    const struct {
        float bonus;
        int trip;
        int workers;
        float chance;
    } cases[] = {{0, 1, 1, 0.75f},  {0, 1, 2, 0.5f}, {0, 1, 3, 0.375f}, {0.2f, 1, 1, 0.75f},
                 {0, 2, 1, 0.575f}, {0, 3, 1, 0.4f}, {0, 9, 5, 0.2f},   {0.2f, 3, 1, 0.6f}};
    for (const auto& [bonus, trip, workers, chance] : cases) {
        EXPECT_FLOAT_EQ(DropItemCreator::DropChance({}, bonus, trip, workers), chance);
    }
}

class DropItemTest : public RewardTest {
protected:
    static bool IsAnyDropOut() { return Engine::Scenes::FindFirst<DropItem>() != nullptr; }
};

TEST_F(DropItemTest, WorkersDropThingsThatPayOnce) {
    Start();
    ASSERT_TRUE(PlayUntil(IsAnyDropOut));
    const Engine::Ref<DropItem> item = Engine::Scenes::FindFirst<DropItem>();
    const Engine::Vec3 inView = HangarCameraManager::Current()->Camera()->ViewportToWorldPoint({0.5f, 0.4f, 25});
    // With a hard currency probability of 0 the prize has to be soft currency, the one wallet that
    // the listener below hears.
    item->Setup(inView, Number(1000), {.hardCurrencyProbability = 0});
    Play(1);

    std::vector<double> prizes;
    Session().Player().SoftCurrencyWallet().OnEarnSilent.Add(
        this, [&](Number prize, CurrencyEarnSource, SourcePosition) { prizes.push_back(prize.ToDouble()); });
    const int collected = Session().Analytics().DropItemsCollected();
    // Taken from the item's position now, not from inView, so that any movement during the second
    // of play is allowed for.
    const Engine::Vec2 onScreen =
        HangarCameraManager::Current()->Camera()->WorldToScreenPoint(item->Object().Position());
    Engine::Input::FeedPointerDown(onScreen);
    Step();
    Engine::PointerEvent secondTouch;
    // Sent straight to the item, past the input system, to show that the item itself refuses to
    // pay twice.
    item->OnPointerDown(secondTouch);

    ASSERT_EQ(prizes.size(), 1u);
    // For a base of 1000 the prize may lie anywhere from 600 to 1200.
    EXPECT_NEAR(prizes[0], 900, 300);
    EXPECT_EQ(Session().Analytics().DropItemsCollected(), collected + 1);
}

TEST_F(DropItemTest, DropsGoWithTheirHangar) {
    Start();
    ASSERT_TRUE(PlayUntil(IsAnyDropOut));
    Session().ChangeGameContext(HangarId(0, 1));
    Step(2);
    EXPECT_FALSE(IsAnyDropOut());
}

TEST_F(DropItemTest, NothingDropsBeforeTheFirstLaunch) {
    Start();
    Session().Model().totalRocketsLaunched = 0;
    Play(8);
    // PlayUntil gives false when its time runs out, so a passing run plays the full 40.
    EXPECT_FALSE(PlayUntil(IsAnyDropOut, 40));
}

} // namespace
