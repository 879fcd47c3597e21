/*
 * Sets up an engine for one test, steps it frame by frame and takes it down again. Simulated time
 * and a fixed seed make runs repeatable, and each test has a data folder of its own. Log messages
 * pass through HandleMessage, which fails the test on an unexpected error and ticks off the
 * expected ones, and the destructor then checks that none is still outstanding.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Frame.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/ui/ScreenSurvey.h"

using namespace Engine;

EngineTest::EngineTest() : dataFolder(std::filesystem::temp_directory_path() / ("novaquill-" + Random::NewGuid())) {
    std::filesystem::create_directories(dataFolder);
    Application::Configure({dataFolder});
    Screen::Resize({540, 960});
    Random::Seed(1);
    Time::SetScale(1);
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    // Listening starts last, so what the setup above logs is not judged.
    Log::OnMessage().Add(this, &EngineTest::HandleMessage);
}

EngineTest::~EngineTest() {
    // Queued work may still use the files and the engine, so it ends before either is taken away.
    Worker::Drain();
    ReplaceFiles(nullptr);
    Application::Shutdown();
    // Checked after the shutdown, so that an error logged while shutting down still counts.
    for (const ExpectedError& expected : expectedErrors) {
        EXPECT_TRUE(expected.wasLogged) << "No error was logged with: " << expected.text;
    }
    std::filesystem::remove_all(dataFolder);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Worker::Drain();
        Frame::Step();
    }
}

void EngineTest::Play(float seconds) {
    // Rounds to the nearest whole frame, so a span shorter than half a frame steps none.
    Step(RoundToInt(seconds / Frame::Interval));
}

bool EngineTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the deadline and before the first step. One that already
    // holds plays no frame, and one met by the last frame still counts.
    for (const double deadline = Time::Real() + seconds; !condition(); Step()) {
        if (Time::Real() >= deadline) {
            return false;
        }
    }
    return true;
}

Ref<SceneObject> EngineTest::Make(const std::string& yaml, SceneObject* parent) {
    return Instantiate(Template::Parse(yaml), parent);
}

bool EngineTest::IsReachable(const SceneObject& object) {
    const auto area = ScreenSurvey::VisibleArea(object);
    if (!area || !Screen::SafeArea().Contains(area->Center())) {
        return false;
    }
    const auto handler = EventSystem::HandlerAt(area->Center());
    // The touch may land on a child of the object, or on a parent that handles it, as when a label
    // lies inside a button.
    return handler && (handler->IsInside(object) || object.IsInside(*handler));
}

void EngineTest::ExpectError(std::string text) {
    expectedErrors.push_back({std::move(text)});
}

void EngineTest::HandleMessage(const Log::Message& message) {
    // Analytics notes each exception in an error line of its own. The exception was judged already.
    if (message.level < Log::Level::Error || message.text.starts_with("LogException Type: ")) {
        return;
    }
    bool isExpected = false;
    for (ExpectedError& expected : expectedErrors) {
        if (message.text.find(expected.text) != std::string::npos) {
            // The loop goes on after a match, so one message can satisfy several expectations.
            isExpected = expected.wasLogged = true;
        }
    }
    if (!isExpected) {
        ADD_FAILURE() << "Logged error: " << message.text;
    }
}
