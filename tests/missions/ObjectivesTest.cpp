/*
 * Plays missions through building, payload, launch and results, and checks the objective states,
 * the progress and the floors that come out of it. A test first prepares its save, if it needs a
 * special one, then calls Enter, and from there moves the mission with helpers such as Earn,
 * BuyPayload and Launch. What happened is read back through Mission() for the running states and
 * work areas, and through Build() and Hangar() for progress, level and floors. Restart followed by
 * EnterHangar shows which of this survives in the save.
 */
#include "missions/MissionBuilder.h"
#include "missions/objectives/ObjectiveManager.h"
#include "missions/rockets/Rocket.h"
#include "missions/rockets/RocketManager.h"
#include "persistence/GameSaveFile.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "services/remote/RemoteSettings.h"
#include "support/MissionTest.h"

namespace {

class Objectives : public MissionTest {
public:
    // The setting is static and outlives the test, so it is reset here, where a failed assertion
    // can't skip it. Otherwise a skipped payload would carry over into later tests.
    ~Objectives() override { RemoteSettings::GameBalance::SkipPayload.Reset(); }

    // Changes to a save belong before this call, which boots the game from it.
    static void Enter(const std::shared_ptr<GameSaveFile>& save = QuietSave()) {
        Boot(save);
        EnterHangar();
    }

    static ObjectiveStateEnum Stage() { return Mission().CurrentState()->State(); }
};

TEST_F(Objectives, OnlyTrackedEarningsCountAndNeverPastTheGoal) {
    Enter();
    // The first two earnings are left out because of their source, while tracking is still on. The
    // third names no source and is held back by the switch alone.
    Earn(Number(5), CurrencyEarnSource::Tutorial);
    Earn(Number(5), CurrencyEarnSource::RandomEventReward);
    Mission().SetTrackProgress(false);
    Earn(Number(5));
    EXPECT_EQ(Build().current, Number::Zero);

    // Forced progress counts even while tracking is off, and tracked earnings add to it: 3 forced
    // and 4 from a drop make 7.
    Mission().ObjectiveManager()->ForceUpdateProgress(Number(3));
    Mission().SetTrackProgress(true);
    Earn(Number(4), CurrencyEarnSource::DropItem);
    EXPECT_EQ(Build().current, Number(7));

    // Ten goals' worth must stop at exactly one goal, and a full bar alone doesn't end the
    // rocket's construction.
    Earn(Build().goal * 10.0);
    EXPECT_EQ(Build().current, Build().goal);
    EXPECT_EQ(Stage(), ObjectiveStateEnum::RocketBuildObjectiveState) << "the payload is still to be bought";
}

TEST_F(Objectives, BuyingThePayloadOfAFullBarFinishesTheRocketInOrder) {
    Enter();
    std::vector<std::string> heard;
    // Takes any state enum, so that main and sub-objectives write into one list and their order
    // relative to each other can be checked.
    const auto note = [&heard](std::string what, auto state) { heard.push_back(what + Engine::EnumName(state)); };
    Mission().OnObjectiveStart.Add(this, [&](MainObjectiveState& state) { note("start ", state.State()); });
    Mission().OnSubObjectiveStart.Add(this, [&](SubObjectiveState& state) { note("start ", state.State()); });
    Mission().OnObjectiveCompleted.Add(this, [&](ObjectiveStateEnum state) { note("end ", state); });
    Mission().OnSubObjectiveCompleted.Add(this, [&](RocketBuildObjectiveStateEnum state) { note("end ", state); });

    // The bar is filled first, so the purchase alone sets off the whole chain of events.
    Earn(Build().goal);
    BuyPayload();

    // Between sub-objectives the end is announced before the next start. Between main objectives
    // it is the other way round: the launch has started by the time the end of the build is heard.
    const std::vector<std::string> expected{"end PayloadBuildObjectiveState", "start BuildObjectiveState",
                                            "end BuildObjectiveState", "start RocketLaunchObjectiveState",
                                            "end RocketBuildObjectiveState"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 5u);
    EXPECT_EQ(Hangar().FloorCount(), 6) << "the payload's record waits for the next mission's new floor";
}

TEST_F(Objectives, AStateCompletesOnlyOnce) {
    Enter();
    // Held across FinishRocket, because CurrentState() returns the launch state afterwards and the
    // finished one could no longer be reached.
    const auto build = Mission().CurrentState();
    FinishRocket();
    ExpectError("Error! Multiple attempts to complete RocketBuildObjectiveState denied");
    build->CompleteProgress();
    EXPECT_EQ(Stage(), ObjectiveStateEnum::RocketLaunchObjectiveState);
}

TEST_F(Objectives, FuelPhaseBeginsAtTwoThirdsAndARestartThenShowsTheWholeRocket) {
    Enter();
    BuyPayload();
    // Just below two thirds, which is 0.66667 of the goal. The next 0.0001 brings the total to
    // 0.6667, just above it.
    Earn(Build().goal * 0.6666);
    EXPECT_FALSE(Mission().IsFuelPhase());
    Earn(Build().goal * 0.0001);
    EXPECT_TRUE(Mission().IsFuelPhase());

    // Looks the rocket up on each call, since the one shown before the restart is not the one
    // shown after it. Steps are compared by name for the same reason.
    const auto shownStep = [] { return Mission().MissionBuilder()->Rocket()->Rocket()->ActiveStep()->Name(); };
    const std::string partial = shownStep();
    const Number progress = Build().current;
    Restart();
    EnterHangar();
    EXPECT_EQ(Build().current, progress);
    const std::string restored = shownStep();
    EXPECT_NE(restored, partial);
    FinishRocket();
    EXPECT_EQ(shownStep(), restored);
}

TEST_F(Objectives, AnUnknownSavedStateStartsAFreshBuild) {
    const auto save = QuietSave();
    GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
    // The cast puts a number into the save that the game has no state for. The 50 already earned
    // in the sub-objective look valid, yet must go as well.
    earth.currentObjective->state = static_cast<ObjectiveStateEnum>(7);
    earth.currentRocketBuildObjective->state = RocketBuildObjectiveStateEnum::BuildObjectiveState;
    earth.currentRocketBuildObjective->current = Number(50);
    Enter(save);

    EXPECT_EQ(Hangar().CurrentObjective()->state, ObjectiveStateEnum::RocketBuildObjectiveState);
    EXPECT_TRUE(IsPayloadState(Build().state));
    EXPECT_EQ(Build().current, Number::Zero);
}

TEST_F(Objectives, ASkippedPayloadLeavesNoDeadFloorForTheLaunchToTripOver) {
    Enter();
    // Set after Enter, so the first mission has begun with its payload still to buy, and the one
    // after CollectResults is the first to start without.
    RemoteSettings::GameBalance::SkipPayload.SetValue(true);
    Launch();
    AwaitResults();
    CollectResults();

    EXPECT_EQ(Build().state, RocketBuildObjectiveStateEnum::BuildObjectiveState);
    // One area less than the 7 that a mission with a payload has at this point, as the test with
    // surplus floors shows.
    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 6u);
    // No expectation follows, because getting through a second launch is itself the check.
    Launch();
}

TEST_F(Objectives, TheTowerStopsGrowingAtFourteenFloors) {
    const auto save = QuietSave();
    save->Model().GetGameInfo(HangarId::FirstHangar).level = 40;
    Enter(save);
    // Fourteen floors and the payload's on top. Buying the payload takes its floor away and leaves
    // 14, while the level stays at 40, so the limit is on floors and not on levels.
    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 15u);
    BuyPayload();
    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 14u);
    EXPECT_EQ(Hangar().Level(), 40);
}

TEST_F(Objectives, FloorsBeyondWhatTheLevelBuildsAreDroppedAndTheMissionsPlayOn) {
    const auto save = QuietSave();
    GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
    // An assertion, since the floor counts and the level 7 expected further down all rest on
    // starting at 6.
    ASSERT_EQ(earth.level, 6);
    while (earth.floors.size() < 9) {
        Floor& floor = earth.floors.emplace_back(static_cast<int>(earth.floors.size()));
        // Levels that tell the added floors apart: floor 8 gets level 38.
        floor.level = 30 + floor.floorNumber;
        floor.locked = false;
    }
    // A copy, because `earth` refers into the save that is handed to the game, which drops floors
    // from it.
    const std::deque<Floor> saved = earth.floors;
    Enter(save);

    // Five engineer floors, and on top the payload's, whose record the next mission's new floor takes.
    EXPECT_EQ(Hangar().FloorCount(), 6);
    for (std::size_t index = 0; index < 6; ++index) {
        EXPECT_EQ(Hangar().Floors()[index].level, saved[index].level) << index;
    }
    BuyPayload();
    Launch();
    AwaitResults();
    CollectResults();
    EXPECT_EQ(Hangar().Level(), 7);
    EXPECT_EQ(Mission().EngineerWorkAreas().size(), 7u);

    Restart();
    EnterHangar();
    EXPECT_EQ(Hangar().FloorCount(), 7) << "one that the level builds is kept";
    BuyPayload();
}

/// Two seconds on the clock, after which nothing follows.
class Countdown final : public TimedObjectiveState {
public:
    explicit Countdown(GameInfo& hangar)
        : TimedObjectiveState(hangar, ObjectiveStateEnum::RocketLaunchObjectiveState, Number(2)) {}

    std::shared_ptr<MainObjectiveState> NextState() override { return nullptr; }
};

TEST_F(Objectives, ATimedStateCountsOnlyWhileItsTimerRunsAndMayEndItself) {
    Enter();
    auto countdown = std::make_shared<Countdown>(Hangar());
    // The handler lets go of the test's pointer while the state is still completing, so the state
    // has to cope with losing an owner in the middle of its own call.
    countdown->OnCompleteProgress.Add(this, [&countdown] { countdown = nullptr; });
    countdown->StartTimer();
    // The timer runs for 1.5 of its 2 seconds, and the 5 seconds while it is stopped take nothing
    // off. The second run brings the counted time to 3 seconds, which is past the end.
    Play(1.5f);
    countdown->StopTimer();
    Play(5);
    EXPECT_EQ(countdown->TimeLeft(), 1);

    countdown->StartTimer();
    Play(1.5f);
    EXPECT_EQ(countdown, nullptr);
}

} // namespace
