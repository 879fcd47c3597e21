#include "engine/system/WindowLoop.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLoop, DrawsWhatIsAskedUpToSixtyAndThirtyByDefaultOrWithoutTheFocus) {
    struct Case {
        int asked;
        bool hasFocus;
        int drawn;
    };
    for (const auto& [asked, hasFocus, drawn] :
         {Case{60, true, 60}, Case{60, false, 30}, Case{-1, true, 30}, Case{-1, false, 30}, Case{0, true, 30},
          Case{120, true, 60}, Case{120, false, 30}, Case{24, true, 24}, Case{24, false, 24}}) {
        EXPECT_EQ(Engine::PacedFrameRate(asked, hasFocus), drawn)
            << asked << (hasFocus ? " with" : " without") << " the focus";
    }
}

} // namespace

namespace edges {

using Engine::EdgeSmoothing;
using Ms = std::chrono::duration<double, std::milli>;

constexpr Ms Interval{1000.0 / 60};

/// What a frame costs on a machine, in ms: smoothed and rough, and the processor time of each on all threads, which a
/// graphics card leaves near nothing.
struct Machine {
    double smooth;
    double rough;
    double smoothProcessor = 1;
    double roughProcessor = 1;
};

/// Runs frames on the machine, returning how often the choice turned.
int Play(EdgeSmoothing& edges, int frames, Machine machine, bool isThrottled = false) {
    int turns = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const bool before = edges.Smooths();
        edges.Next(Ms(before ? machine.smooth : machine.rough), isThrottled ? Interval * 2 : Interval, isThrottled,
                   Ms(before ? machine.smoothProcessor : machine.roughProcessor));
        turns += edges.Smooths() != before;
    }
    return turns;
}

constexpr Machine Quiet{10, 6};
constexpr Machine Loaded{25, 15};

TEST(EdgeSmoothing, AThrottledWindowDrawsRoughEdgesFromItsNextFrameAndAShownOneSmoothsAgain) {
    EdgeSmoothing edges;
    EXPECT_TRUE(edges.Smooths()) << "A fresh window";
    EXPECT_FALSE(edges.Next(Ms(10), Interval * 2, true));
    Play(edges, 600, Quiet, true);
    EXPECT_FALSE(edges.Smooths());
    EXPECT_TRUE(edges.Next(Ms(6), Interval, false)) << "Its rough frames would fit smoothed";

    Play(edges, 300, Loaded);
    EXPECT_FALSE(edges.Next(Ms(15), Interval * 2, true));
    EXPECT_FALSE(edges.Next(Ms(15), Interval, false)) << "Its rough frames were late for smoothing";
}

TEST(EdgeSmoothing, TurnsRoughOnceMostFramesAreLateAndSmoothsAgainWhenTheLoadGoes) {
    EdgeSmoothing edges;
    EXPECT_EQ(Play(edges, 149, Loaded), 0) << "Two seconds are measured after half a second";
    EXPECT_EQ(Play(edges, 1, Loaded), 1);
    EXPECT_FALSE(edges.Smooths());
    EXPECT_EQ(Play(edges, 3600, Loaded), 0) << "Rough frames of 15 ms would be late smoothed";
    EXPECT_EQ(Play(edges, 240, Quiet), 1);
    EXPECT_TRUE(edges.Smooths());
    EXPECT_EQ(Play(edges, 3600, Quiet), 0);
}

TEST(EdgeSmoothing, KeepsSmoothEdgesThroughHitchesAndFramesThatFitOnlyJust) {
    EdgeSmoothing edges;
    for (int frame = 0; frame < 3600; ++frame) {
        edges.Next(Ms(frame % 5 == 0 ? 100 : 16), Interval, false);
        ASSERT_TRUE(edges.Smooths()) << "frame " << frame;
    }
}

TEST(EdgeSmoothing, HoldsRoughEdgesUnlessSmoothedOnesWouldFitWithAFifthToSpare) {
    EdgeSmoothing edges;
    Play(edges, 300, {20, 10});
    ASSERT_FALSE(edges.Smooths());
    // Smoothing was seen to double the cost: 7 ms rough is 14 smoothed, over 80 % of 16.7.
    EXPECT_EQ(Play(edges, 3600, {14, 7}), 0);
    EXPECT_EQ(Play(edges, 3600, {12, 6}), 1);
}

// A software renderer that fits its smoothed frames by colouring on many threads: 13 ms by the clock, but 60 ms of
// processor time, 3.6 processors at 60 frames a second.
TEST(EdgeSmoothing, SmoothEdgesTakeNoMoreThanTwoProcessors) {
    EdgeSmoothing edges;
    EXPECT_EQ(Play(edges, 150, {13, 8, 60, 30}), 1);
    EXPECT_FALSE(edges.Smooths());
    EXPECT_EQ(Play(edges, 3600, {13, 8, 60, 30}), 0) << "Rough frames of 30 ms would take 60 ms smoothed";
    // Once the threads cost less, as rough frames of 12 ms of processor time that smoothing doubles, it smooths.
    EXPECT_EQ(Play(edges, 600, {13, 8, 24, 12}), 1);
    EXPECT_TRUE(edges.Smooths());
    EXPECT_EQ(Play(edges, 3600, {13, 8, 30, 15}), 0) << "30 ms of 16.7 is under two processors";
}

TEST(EdgeSmoothing, ALoadThatComesAndGoesTurnsItNoMoreThanOnceInTwoMinutes) {
    EdgeSmoothing edges;
    // Ten seconds loaded, ten quiet.
    constexpr int Phase = 600;
    constexpr int Minute = 3600;
    int earlyTurns = 0;
    int lateTurns = 0;
    for (int phase = 0; phase < 10 * Minute / Phase; ++phase) {
        const int turns = Play(edges, Phase, phase % 2 == 0 ? Quiet : Loaded);
        (phase * Phase < 5 * Minute ? earlyTurns : lateTurns) += turns;
    }
    EXPECT_GT(earlyTurns, 2) << "It still follows the load";
    EXPECT_LE(lateTurns, 6) << "Three returns to smooth edges in five minutes, and as many back";
}

} // namespace edges
