#include "ui/world/ClearSpot.h"

#include <gtest/gtest.h>

namespace {

Engine::Rect Box(float left, float right, float bottom = 0, float top = 100) {
    return {{left, bottom}, {right, top}};
}

} // namespace

TEST(ClearSpot, MovesABoxAsLittleAsItTakesToClearWhatIsInItsBand) {
    struct Case {
        const char* what;
        Engine::Rect box;
        std::vector<Engine::Rect> areas;
        std::optional<float> middle;
    };
    const Case cases[]{
        {"nothing in the way", Box(100, 140), {Box(0, 540, 200, 300)}, 120},
        {"to the nearer side", Box(100, 140), {Box(110, 200)}, 90},
        {"to the other side", Box(180, 220), {Box(110, 200)}, 220},
        {"past a second button", Box(100, 140), {Box(110, 200), Box(30, 109)}, 220},
        {"kept on the screen", Box(0, 40), {Box(30, 100)}, 120},
        {"no room at all", Box(100, 140), {Box(0, 540)}, std::nullopt},
        {"into the screen", Box(-30, 10), {}, 20},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ClearSpot::NearestClearX(test.box, test.areas, 0, 540), test.middle) << test.what;
    }
}

TEST(ClearSpot, MovesABoxUpOrDownAsItDoesSideways) {
    // Up and down in a room from 0 to 960: a box of 100 at 500 to 600 over a button at 540 to 580.
    const Engine::Rect box{{0, 500}, {400, 600}};
    EXPECT_EQ(ClearSpot::NearestClearY(box, std::vector{Engine::Rect{{100, 540}, {200, 580}}}, 0, 960), 490);
    EXPECT_EQ(ClearSpot::NearestClearY(box, std::vector{Engine::Rect{{500, 540}, {600, 580}}}, 0, 960), 550);
    EXPECT_EQ(ClearSpot::NearestClearY(box, std::vector{Engine::Rect{{100, 0}, {200, 960}}}, 0, 960), std::nullopt);
    // With no room, over as little as it can: the end of a narrow button rather than the broad one below.
    const std::vector crowded{Engine::Rect{{100, 0}, {200, 450}}, Engine::Rect{{100, 480}, {120, 960}}};
    EXPECT_EQ(ClearSpot::LeastCoveringY(box, crowded, 0, 960), 500);
}
