#pragma once

#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <filesystem>

/// A running engine with empty scenes, a fresh data folder, a seed and a stepped clock that starts on a Monday noon.
/// A logged error fails the test unless it was expected.
class EngineTest : public testing::Test, public Engine::Tracked {
public:
    EngineTest();
    ~EngineTest() override;

    /// Background work is finished before each frame.
    static void Step(int frames = 1);
    static void Play(float seconds);
    /// Plays until the condition holds, and says whether it did in time.
    static bool PlayUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Builds an object from a template's text.
    static Engine::Ref<Engine::SceneObject> Make(const std::string& yaml, Engine::SceneObject* parent = nullptr);
    /// Whether a touch on the middle of what shows of the object reaches it, away from a notch and a home bar.
    static bool IsReachable(const Engine::SceneObject& object);

    /// At least one error that contains this text must be logged from now on, and any number may.
    void ExpectError(std::string text);
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    struct ExpectedError {
        std::string text;
        bool wasLogged = false;
    };

    void HandleMessage(const Engine::Log::Message& message);

    std::filesystem::path dataFolder;
    std::vector<ExpectedError> expectedErrors;
};
