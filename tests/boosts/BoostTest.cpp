/*
 * Turns a target, given as text or the end of a path, into touches on the running game. Tap plays
 * on until TouchPoint finds a spot that a finger could reach, then TapAt feeds the press and the
 * release. Start, WatchVideo and Away bring the game into the states that the tests begin from.
 */
#include "boosts/BoostTest.h"

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/ScreenSurvey.h"
#include "services/remote/RemoteConfigObject.h"
#include "store/ads/AdManager.h"

namespace {

bool Matches(const Engine::ScreenSurvey::Item& item, std::string_view target) {
    // The path's end need not begin at a slash: "Spin" also matches "Buttons/Spin".
    return item.text == target || item.object->Path().ends_with(target);
}

std::optional<Engine::Vec2> TouchPoint(std::string_view target) {
    for (const auto& item : Engine::ScreenSurvey::Items()) {
        if (item.isTappable && item.isEnabled && !item.isCovered && Matches(item, target)) {
            return item.area.Center();
        }
    }
    return std::nullopt;
}

} // namespace

BoostTest::~BoostTest() {
    for (BaseRemoteConfigObject* value : BaseRemoteConfigObject::All()) {
        // Remote values outlive a test, so one that a test has set would otherwise reach the next.
        value->Reset();
    }
}

std::shared_ptr<GameSaveFile> BoostTest::SmallHangar() {
    auto save = SampleSave("AfterTutorial");
    GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
    earth.level = 2;
    earth.floors.resize(1);
    return save;
}

void BoostTest::Start(const std::shared_ptr<GameSaveFile>& save) {
    Boot(save);
    EnterHangar();
    Play(2);
}

bool BoostTest::IsShown(std::string_view target) {
    return std::ranges::any_of(Engine::ScreenSurvey::Items(), [&](const auto& item) { return Matches(item, target); });
}

void BoostTest::Tap(std::string_view target) {
    // At most 100 tries of 0.25 seconds, 25 seconds of play. Even a target already in reach costs
    // the first quarter.
    for (int tries = 0; tries < 100; ++tries) {
        Play(0.25f);
        if (const auto point = TouchPoint(target)) {
            TapAt(*point);
            return;
        }
    }
    throw std::runtime_error(fmt::format("No touch reaches {}", target));
}

void BoostTest::TapAt(Engine::Vec2 point) {
    Engine::Input::FeedPointerDown(point);
    Engine::Input::FeedPointerUp(point);
    Step(3);
}

void BoostTest::WatchVideo() {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(PlayUntil(AdManager::IsShowing, 5));
    ASSERT_TRUE(PlayUntil(std::not_fn(AdManager::IsShowing), 10));
    Step(2);
}

void BoostTest::Away(double seconds) {
    Engine::Application::SetPaused(true);
    // The clock jumps while paused, without frames in between; negative seconds set it back.
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(seconds));
    Engine::Application::SetPaused(false);
    Step();
}
