#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "missions/launch/RocketLaunchMinigame.h"

/// The launch's skip button, which first speeds up the roll-out and then ends the minigame. The very first launch of
/// a game cannot be skipped.
class RocketLaunchMinigameUI final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<RocketLaunchMinigame> minigame;
};

ENGINE_REGISTER(RocketLaunchMinigameUI);

void RocketLaunchMinigameUI::Describe(Engine::Fields& fields) {
    fields("skipButton", skipButton);
    fields("minigame", minigame);
}

void RocketLaunchMinigameUI::OnCreate() {
    if (GameSession::Current()->TotalRocketsLaunched() <= 0) {
        skipButton->SetActive(false);
        return;
    }
    const auto caption = skipButton->GetInChildren<Engine::Label>();
    caption->SetTerm("Main/end_mission_next_minigame");
    skipButton->OnClick.Add(minigame.Get(), &RocketLaunchMinigame::Skip);
    minigame->OnMinigameReadyToStart.Add(this, [caption] { caption->SetTerm("Main/end_mission_skip"); });
    minigame->OnSkipChanged.Add(this, [this](bool canSkip) { skipButton->SetActive(canSkip); });
}
