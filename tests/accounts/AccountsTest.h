#pragma once

#include "accounts/User.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/ui/Button.h"
#include "persistence/GameSaveFile.h"
#include "platform/Platform.h"
#include "services/cloud/FirebaseManager.h"
#include "support/GameTest.h"

/// A game whose services fail on demand. Failures are logged as errors by design, so here they are only collected.
class AccountsTest : public GameTest {
public:
    AccountsTest() {
        Engine::Log::OnMessage().RemoveAll(this);
        Engine::Log::OnMessage().Add(this, [this](const Engine::Log::Message& message) {
            EXPECT_NE(message.level, Engine::Log::Level::Exception) << message.text;
            log += message.text + '\n';
            if (message.level == Engine::Log::Level::Error) {
                errors.push_back(message.text);
            }
        });
    }

    ~AccountsTest() override {
        // Quitting logs too, and the base class would quit when there is no log any more.
        Engine::Application::Shutdown();
        Engine::Log::OnMessage().RemoveAll(this);
    }

    static User& Me() { return ApplicationSession::User(); }
    static FirebaseAuthHandler& Identity() { return ApplicationSession::Firebase().Auth(); }
    static DevicePlatformAuthHandler& DeviceAccount() { return Me().AuthHandler().PlatformAuth(); }
    static FacebookAuthHandler& SocialAccount() { return Me().AuthHandler().FacebookAuth(); }

    /// Long enough for any sign-in or transfer to end.
    static void Settle() { Step(25); }

    /// An early game that is told from others by its launches.
    static std::shared_ptr<GameSaveFile> SaveWith(int rockets) {
        auto save = SampleSave("AfterTutorial");
        save->Model().gameSessionModel.totalRocketsLaunched = rockets;
        return save;
    }

    static void JoinSocialNetwork(const std::string& answer = "accept") {
        Platform::SetCondition("social", answer);
        SocialAccount().StartSignIn(true);
        Settle();
    }

    static void SetAccounts(std::string_view json) {
        Engine::Files().WriteAtomically(Engine::Application::DataFolder() / "SimulatedAccounts.json", json);
    }

    /// Quits, and goes over to another data folder that shares the cloud.
    void SwitchToDevice(const std::string& name) const {
        Engine::Application::Shutdown();
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(5));
        Engine::Application::Configure({DataFolder() / name, DataFolder() / "SimulatedCloud"});
        Platform::Reset();
        Platform::UseLocalServices();
    }

    template <class T>
    T Finish(Engine::Task<T> task) {
        std::optional<T> result;
        const Engine::Tracked scope;
        Engine::Spawn(scope, Keep(std::move(task), result));
        PlayUntil([&] { return result.has_value(); }, 2);
        return std::move(result.value());
    }

    static void Click(const Engine::Component& screen, std::string_view path) {
        screen.Object().Find(path)->Get<Engine::Button>()->Click();
        Step();
    }

    bool WasLogged(std::string_view text) const { return log.find(text) != std::string::npos; }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    template <class T>
    static Engine::Routine Keep(Engine::Task<T> task, std::optional<T>& result) {
        result.emplace(co_await task);
    }

    std::string log;
    std::vector<std::string> errors;
};
