#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "engine/ui/ScreenSurvey.h"

using namespace Engine;

namespace {

Vec2 AnyPoint() {
    return Vec2{Random::Value(), Random::Value()} * Vec2(Screen::Size());
}

/// Blind taps would seldom get past the first popup.
Vec2 AnyControl() {
    auto items = ScreenSurvey::Items();
    std::erase_if(items, [](const ScreenSurvey::Item& item) { return !item.isTappable || item.isCovered; });
    return items.empty() ? AnyPoint() : items[Random::Range(0, static_cast<int>(items.size()))].area.Center();
}

void Act(Driver& driver) {
    const int roll = Random::Range(0, 100);
    if (roll < 66) {
        driver.Tap(AnyControl());
    } else if (roll < 69) {
        driver.Tap(AnyControl(), 1);
    } else if (roll < 80) {
        driver.Tap(AnyPoint());
    } else if (roll < 91) {
        const Vec2 from = AnyPoint();
        driver.Drag(from, AnyPoint(), 0.2f);
    } else if (roll < 99) {
        driver.Back();
    } else {
        // From a second to a day, and now and then backwards.
        const float seconds = std::pow(10.0f, Random::Range(0.0f, 5.0f));
        driver.Away(Random::Value() < 0.1f ? -seconds : seconds);
    }
}

} // namespace

void Monkey(Driver& driver, int actions) {
    // The game logs it as an error when a player backs out of a purchase, or withholds the list of friends.
    driver.Expect("Reason:UserCancelled");
    driver.Expect("friends permission not granted");
    for (int action = 0; action < actions; ++action) {
        Act(driver);
        driver.Step(Random::Range(0, 20));
    }
}
