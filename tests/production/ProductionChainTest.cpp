/*
 * Plays the production chain and checks its income, timing, crews and saved state. Load goes from
 * the deliverers to the elevator, which shares it among the floors, where engineers turn it into
 * coins; the slowest link therefore sets the income. Several tests stop links with HoldStillWith
 * or SetAutoWork, fill a source bench by hand and watch the sink's OnChange, so that one link can
 * be judged alone. The last test measures the lanes placed in the content.
 */
#include "engine/scene/Scenes.h"
#include "inventory/drops/DropItemCreator.h"
#include "production/HangarTest.h"
#include "production/areas/WorkBench.h"
#include "production/workers/ElevatorWorker.h"
#include "production/workers/Worker.h"

namespace {

/// Coins a second, if the area never had to wait.
double RateOf(const BaseWorkArea& area) {
    const IWorkAreaBalance& row = area.WorkAreaBalance();
    // Three workers who carry 10 each and need 1 + 3 + 1 seconds for a cycle make 10 * 3 / 5 = 6 a
    // second.
    return row.LoadCapacity().ToDouble() * row.WorkerCount() /
           (row.LoadTime() + row.RoundTripTime() + row.UnloadTime());
}

// The levels to open the hangar with. limitedBy must be one of the keys of rates, and it also
// names the test case.
struct Chain {
    std::string limitedBy;
    int deliverers;
    int elevator;
    std::vector<int> floors;
};

class IncomeTest : public HangarTest, public testing::WithParamInterface<Chain> {};

TEST_P(IncomeTest, OverTenMinutesIsThatOfTheSlowestLink) {
    OpenHangar(GetParam().deliverers, GetParam().elevator, GetParam().floors);
    std::map<std::string, double> rates{{"Deliverers", RateOf(Deliverers())}, {"Elevator", RateOf(Elevator())}};
    for (std::size_t index = 0; index < GetParam().floors.size(); ++index) {
        // Floors work side by side, so their rates add up, while the three links follow one
        // another, so the smallest rate counts.
        rates["Floors"] += RateOf(Platform(index));
    }
    const auto [slowest, expected] = *std::ranges::min_element(rates, {}, [](const auto& link) { return link.second; });
    // Fails when the balance makes another link the slowest, since the case would then no longer
    // test what its name says.
    ASSERT_EQ(slowest, GetParam().limitedBy);

    // The listener is added only after 30 seconds, so that the start-up is not averaged in.
    Play(30);
    Number earned;
    Coins().OnEarnSilent.Add(this, [&](Number amount, CurrencyEarnSource source, SourcePosition) {
        earned += source == CurrencyEarnSource::Engineer ? amount : Number::Zero;
    });
    Play(600);
    // Each phase of a cycle ends on a whole frame.
    EXPECT_NEAR(earned.ToDouble() / 600, expected, expected * 0.03);
}

INSTANTIATE_TEST_SUITE_P(Production, IncomeTest,
                         testing::Values(Chain{"Deliverers", 12, 90, {60, 30}}, Chain{"Elevator", 90, 12, {60}},
                                         Chain{"Floors", 110, 160, {12, 5, 1}}),
                         [](const auto& chain) { return chain.param.limitedBy; });

TEST(ElevatorShares, GoToTheLowestFloorsFirst) {
    const std::vector<Number> capacities{Number(20), Number(30), Number(50)};
    // Each floor takes at most 2.1 times its capacity, here 42, 63 and 105. A load of 100 gives 42
    // to the lowest floor and 58 to the next; of 42.5 the last half goes to no floor, and of 1000
    // only 210 are shared out.
    const std::vector<std::pair<double, std::vector<double>>> cases{
        {100, {42, 58, 0}}, {10, {10, 0, 0}}, {42.5, {42, 0, 0}}, {1000, {42, 63, 105}}};
    for (const auto& [load, expected] : cases) {
        const auto shares = ElevatorWorker::CalculateFloorsCapacities(Number(load), capacities);
        ASSERT_EQ(shares.size(), expected.size());
        for (std::size_t floor = 0; floor < shares.size(); ++floor) {
            EXPECT_NEAR(shares[floor].ToDouble(), expected[floor], 0.001) << load << " at floor " << floor;
        }
    }
}

using ProductionChainTest = HangarTest;

TEST_F(ProductionChainTest, ALockedFloorsShareRidesBackDown) {
    OpenHangar(110, 160, {1, Locked});
    // Once floor 0 has been supplied, the listener below catches the end of that ride, when the
    // locked floor's share must still be on board.
    ASSERT_TRUE(PlayUntil([] { return Platform(0).FloorData().sourceWorkBenchLoad > Number::Zero; }));
    bool isBack = false;
    Elevator().OnWorkCycleCompleted.Add(this, [&] { isBack = true; });
    ASSERT_TRUE(PlayUntil([&] { return isBack; }));
    EXPECT_GT(Elevator().Workers()[0]->CurrentLoad(), Number::Zero);
    EXPECT_EQ(Platform(1).WorkBenchSource()->CurrentLoad(), Number::Zero);
}

TEST_F(ProductionChainTest, ADelivererHiredAtAnEmptySourceJustWaits) {
    OpenHangar(9, 10, {10});
    HoldStillWith(Number(1e9));
    // All areas have been stopped and only the deliverers are started again, so the one hired at
    // level 10 finds an empty bench.
    Deliverers().WorkBenchSource()->EmptyCurrentLoad();
    Deliverers().SetAutoWork(true);
    ASSERT_TRUE(Deliverers().UpgradeFloor(1));
    Play(5);
    ASSERT_EQ(Deliverers().WorkerCount(), 2);
    EXPECT_EQ(Deliverers().Workers()[1]->CurrentLoad(), Number::Zero);
}

TEST_F(ProductionChainTest, ACrewWokenByOneDeliverySetsOffAtOnce) {
    OpenHangar(1, 1, {200});
    // The elevator must not supply the floor, or the crew could wake before the test's own single
    // delivery.
    Elevator().SetAutoWork(false);
    Elevator().StopWork();
    WorkBench& stock = *Platform(0).WorkBenchSource();
    const Number plenty = Platform(0).WorkAreaBalance().LoadCapacity() * 100;
    stock.IncrementLoad(plenty);
    Play(5);
    stock.EmptyCurrentLoad();
    ASSERT_TRUE(PlayUntil([] { return std::ranges::none_of(Platform(0).Workers(), &Worker::IsWorking); }));

    std::vector<double> deliveries;
    Platform(0).WorkBenchSink()->OnChange.Add(this, [&] { deliveries.push_back(Engine::Time::Now()); });
    stock.IncrementLoad(plenty);
    ASSERT_TRUE(PlayUntil([&] { return deliveries.size() >= 5; }));
    // A worker's cycle takes far longer than a millisecond, so these five deliveries must come
    // from five workers unloading together.
    EXPECT_LT(deliveries[4] - deliveries[0], 0.001);
}

TEST_F(ProductionChainTest, ALoneWorkersCycleLastsItsTimesToTheFrame) {
    OpenHangar(1, 1, {1});
    HoldStillWith(Number::Zero);
    Platform(0).WorkBenchSource()->IncrementLoad(Platform(0).WorkAreaBalance().LoadCapacity() * 100);
    Platform(0).SetAutoWork(true);
    Platform(0).MakeWorkersWork();
    std::vector<double> deliveries;
    Platform(0).WorkBenchSink()->OnChange.Add(this, [&] { deliveries.push_back(Engine::Time::Now()); });
    ASSERT_TRUE(PlayUntil([&] { return deliveries.size() >= 4; }));
    const IWorkAreaBalance& row = Platform(0).WorkAreaBalance();
    const double cycle = row.LoadTime() + row.RoundTripTime() + row.UnloadTime();
    for (std::size_t next = 1; next < deliveries.size(); ++next) {
        // The tolerance is about 0.0083 seconds, so a cycle that is off by a whole sixtieth of a
        // second fails. Four deliveries give three such gaps.
        EXPECT_NEAR(deliveries[next] - deliveries[next - 1], cycle, 0.5 / 60);
    }
}

TEST_F(ProductionChainTest, ANewWorkersFirstUnloadIsTheDropsFirstTrip) {
    OpenHangar(10, 10, {10, Locked});
    HoldStillWith(Platform(1).UnlockCost());
    ASSERT_TRUE(Platform(1).Unlock());
    Worker& newcomer = *Platform(1).Workers()[0];
    // Only a first trip can leave something.
    newcomer.Get<DropItemCreator>()->SetDropItemConfiguration({.probability = 0, .firstTripProbability = 1});
    const auto dropsOut = [] { return Engine::Scenes::FindAll<DropItem>().size(); };
    const std::size_t before = dropsOut();

    bool isUnloaded = false;
    Platform(1).WorkBenchSink()->OnChange.Add(this, [&] { isUnloaded = true; });
    // Work starts only after the drop settings are in place and the earlier drops are counted;
    // otherwise the first trip could run under other settings.
    Platform(1).SetAutoWork(true);
    Platform(1).WorkBenchSource()->IncrementLoad(Platform(1).WorkAreaBalance().LoadCapacity() * 10);
    ASSERT_TRUE(PlayUntil([&] { return isUnloaded; }));
    EXPECT_EQ(dropsOut(), before + 1);
}

TEST_F(ProductionChainTest, CrewsAndWaitingLoadComeBackAfterARestart) {
    OpenHangar(60, 5, {60});
    Play(20);
    HoldStillWith(Number::Zero);
    const Floor engineers = Platform(0).FloorData();
    const Number waiting = Elevator().WorkBenchSource()->CurrentLoad();
    ASSERT_GT(waiting, Elevator().WorkAreaBalance().LoadCapacity() * 5);

    Restart();
    EnterHangar();
    EXPECT_EQ(Platform(0).FloorData().activeWorkers, engineers.activeWorkers);
    EXPECT_EQ(Platform(0).WorkerCount(), 3);
    EXPECT_GT(Elevator().WorkBenchSource()->CurrentLoad(), waiting * 0.8);
}

TEST_F(ProductionChainTest, ContentGivesEveryWorkerALaneLongEnoughToWalkAndApartFromTheOthers) {
    OpenHangar(1000, 1, {1000});
    for (const BaseWorkArea* area : std::array<BaseWorkArea*, 2>{&Deliverers(), &Platform(0)}) {
        const auto& lanes = area->WorkBenchSource()->WorkStationPivots();
        EXPECT_EQ(std::ranges::count_if(lanes, &WorkBenchPivot::InUse), area->WorkAreaBalance().MaxWorkers());
        for (const auto& lane : lanes) {
            // Twice the reach of a worker, who may be placed anywhere along it.
            EXPECT_GT(glm::distance(lane->Position(), lane->Pair()->Position()), 2 * 1.23f);
            // A crew walks in step, and the camera looks along the depth: across the view, lanes may neither cross
            // nor come close.
            for (const auto& other : lanes) {
                const float atSource = lane->Position().x - other->Position().x;
                const float atSink = lane->Pair()->Position().x - other->Pair()->Position().x;
                if (lane != other) {
                    // Offsets with the same sign at both ends mean that the lanes keep their
                    // order. Offsets of 0.5 and -0.3 give -0.15 and fail.
                    EXPECT_GT(atSource * atSink, 0) << lane->Object().Name() << " crosses " << other->Object().Name();
                    EXPECT_GT(std::min(std::abs(atSource), std::abs(atSink)), 0.25f) << lane->Object().Name();
                }
            }
        }
    }
}

} // namespace
