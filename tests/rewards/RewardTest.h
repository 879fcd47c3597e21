#pragma once

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/ScreenSurvey.h"
#include "production/Player.h"
#include "support/GameTest.h"

/// The game after the tutorial, played by touch.
class RewardTest : public GameTest {
protected:
    static void Start(const std::shared_ptr<GameSaveFile>& save = SampleSave("AfterTutorial")) {
        Boot(save);
        EnterHangar();
        Play(1);
    }

    static HardCurrencyManager& Stars() { return Session().Player().HardCurrencyWallet(); }

    /// A target is a label's text or the end of a path. The topmost match counts.
    static std::optional<Engine::Rect> Find(std::string_view target) {
        std::optional<Engine::Rect> found;
        for (const auto& item : Engine::ScreenSurvey::Items()) {
            if (item.text == target || item.object->Path().ends_with(target)) {
                found = item.area;
            }
        }
        return found;
    }

    static bool Shows(std::string_view target) { return Find(target).has_value(); }

    static void Tap(std::string_view target) {
        const auto area = Find(target);
        ASSERT_TRUE(area) << target << " is not on the screen";
        Engine::Input::FeedPointerDown(area->Center());
        Step();
        Engine::Input::FeedPointerUp(area->Center());
        Play(0.3f);
    }

    static void Away(double seconds) {
        Engine::Application::SetPaused(true);
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(seconds));
        Engine::Application::SetPaused(false);
        Play(0.3f);
    }
    /// The same with the wall clock moved alone, while no time passes.
    static void MoveClock(double seconds) {
        Engine::Application::SetPaused(true);
        Engine::WallClock::Move(Engine::TimeSpan::FromSeconds(seconds));
        Engine::Application::SetPaused(false);
        Play(0.3f);
    }
};
