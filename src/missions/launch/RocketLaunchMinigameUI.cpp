/*
 * Connects the skip button to the minigame. A press goes straight to RocketLaunchMinigame::Skip,
 * and the minigame's events come back to show or hide the button and to change its label once the
 * game is ready.
 */
#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "gamedata/Settings.h"
#include "missions/launch/RocketLaunchMinigame.h"

/// The launch's skip button, which first speeds up the roll-out and then ends the minigame. The very first launch of
/// a game cannot be skipped.
class RocketLaunchMinigameUI final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void StartMinigame() { skipButtonText->SetTerm("Main/end_mission_skip"); }
    // An accepted press hides the button through OnSkipChanged, until Prepare allows skipping
    // again.
    void SetSkipButtonActive(bool active) { skipButton->SetActive(active); }

    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<RocketLaunchMinigame> minigame;

    Engine::Ref<Engine::Label> skipButtonText;
};

ENGINE_REGISTER(RocketLaunchMinigameUI);

void RocketLaunchMinigameUI::Describe(Engine::Fields& fields) {
    fields("skipButton", skipButton);
    fields("minigame", minigame);
}

void RocketLaunchMinigameUI::OnCreate() {
    // Returning before the listeners are added is what keeps the button hidden, as Prepare's
    // SetCanSkip(true) would otherwise show it. It also means that StartMinigame never runs
    // without its label.
    if (GameSession::Current()->TotalRocketsLaunched() < Settings::MinigameSettings::SKIP_BUTTON_ROCKETS_LAUNCHED) {
        SetSkipButtonActive(false);
        return;
    }
    skipButtonText = skipButton->GetInChildren<Engine::Label>();
    skipButtonText->SetTerm("Main/end_mission_next_minigame");
    skipButton->OnClick.Add(minigame.Get(), &RocketLaunchMinigame::Skip);
    minigame->OnMinigameReadyToStart.Add(this, &RocketLaunchMinigameUI::StartMinigame);
    minigame->OnSkipChanged.Add(this, &RocketLaunchMinigameUI::SetSkipButtonActive);
}
