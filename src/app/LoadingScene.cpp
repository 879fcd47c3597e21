#include "app/ApplicationSession.h"
#include "app/GameSettingsModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "persistence/Persistence.h"
#include "services/analytics/AnalyticsManager.h"

/// The first thing on screen. It starts the application, shows the company's logo and then the game's while the main
/// scene loads, and hands over to a new game session. After a reload it does not linger.
class LoadingScene final : public Engine::Component {
    /// In seconds from the start: when the game's logo may replace the company's, and when the game may begin.
    static constexpr float LogoTime = 1;
    static constexpr float MinimumTime = 2;
    static constexpr float LogoProgress = 0.6f;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { version->SetText(ApplicationSession::VersionText); }
    void OnStart() override { StartRoutine(Load()); }

    Engine::Routine Load();
    static void PlaySound(const Engine::SceneObject& logo);

    Engine::Ref<Engine::SceneObject> companyLogo;
    Engine::Ref<Engine::SceneObject> gameLogo;
    Engine::Ref<Engine::Label> version;
};

ENGINE_REGISTER(LoadingScene);

void LoadingScene::Describe(Engine::Fields& fields) {
    fields("companyLogo", companyLogo);
    fields("gameLogo", gameLogo);
    fields("version", version);
}

Engine::Routine LoadingScene::Load() {
    const bool isFirstLoad = !ApplicationSession::IsStarted();
    // One frame first, so that the logo is on screen while the application starts.
    co_await Engine::NextFrame();
    ApplicationSession::Initialize();

    const double start = Engine::Time::Now();
    const auto hasWaited = [=](float seconds) { return !isFirstLoad || Engine::Time::Now() > start + seconds; };
    const auto load = Engine::Scenes::Load("Main", Engine::LoadMode::Additive);
    load->AllowActivation(false);
    PlaySound(*companyLogo);

    co_await Engine::Until([&] { return hasWaited(LogoTime) && load->Progress() >= LogoProgress; });
    companyLogo->SetActive(false);
    gameLogo->SetActive(true);
    PlaySound(*gameLogo);

    co_await Engine::Until([&] { return hasWaited(MinimumTime); });
    load->AllowActivation(true);
    co_await Engine::Until([&] { return load->IsDone(); });

    if (isFirstLoad) {
        AnalyticsManager::LoadTime(Engine::Time::Now() - start - MinimumTime);
    }
    Engine::Scenes::Unload("Loading");
    ApplicationSession::InitializeGame();
}

void LoadingScene::PlaySound(const Engine::SceneObject& logo) {
    if (Persistence::LoadSettings().isSoundActive) {
        logo.Get<Engine::AudioSource>()->Play();
    }
}
