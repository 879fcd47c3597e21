/*
 * Teaches the ad currency in two steps that share one flow. A waiting step listens to the ad
 * manager: the start of a video brings the counter up, and its finish leads to a hint if the step
 * is due. The hint enlarges the counter, adds a glow and lets the companion speak; the end of the
 * speech or the arrival of the launch objective then ends the step. Leaving restores the counter's
 * size and removes the glow, whichever way the step ended.
 */
#include "engine/scene/Template.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "services/analytics/Analytics.h"
#include "store/ads/AdManager.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/companion/TutorialCompanion.h"

using namespace Stage;

/// After the player's first video, makes the ticket counter glow and says what it is.
class FirstAdCurrencyTutorialStep : public SpaceCenterTutorialStep {
protected:
    virtual std::string_view Speech() const { return "Main/tutorial_first_ad_currency_01"; }
    /// Asked whenever a video has closed.
    virtual bool IsDue() const { return true; }

    static int TotalAdsWatched() { return Session().Analytics().TotalAdsWatched(); }

private:
    static constexpr float EnlargedScale = 1.5f;

    TutorialStepId StepId() const override { return TutorialStepId::FirstAdCurrency; }
    void Describe(Engine::Fields& fields) override { fields("adShardsGlowTemplate", adShardsGlowTemplate); }
    /// The counter stays hidden until the step is complete, so a skipped step still waits for its video.
    void OnSkipInSpaceCenter() override {}

    static Engine::SceneObject& Counter() { return Hud().AdCurrencyUI()->Object(); }

    void OnStartInSpaceCenter() override {
        if (TotalAdsWatched() > 0) {
            End();
            return;
        }
        listen.On(AdManager::OnAdStart, [] { Counter().SetActive(true); });
        listen.On(AdManager::OnAdFinish, [this] { AdFinishHandler(); });
    }

    void AdFinishHandler() {
        // A video that comes too early leaves the listeners in place for the next one. For the
        // second step a total of 1 returns here, and a total of 2 goes on.
        if (!IsDue()) {
            return;
        }
        // Drops both ad listeners, so that a further video cannot start another hint. This has to
        // come before ShowHint, which adds a listener of its own.
        listen.Stop();
        if (Skipped()) {
            End();
        } else {
            HoldCompanion([this](TutorialCompanion& companion) { ShowHint(companion); });
        }
    }

    void ShowHint(TutorialCompanion& companion) {
        Counter().SetActive(true);
        Counter().SetLocalScale(Engine::Vec3(EnlargedScale));
        // The glow hangs from the counter's parent, not from the counter, so the enlargement does
        // not reach it.
        adShardsGlow = adShardsGlowTemplate.Instantiate(Counter().Parent());
        adShardsGlow->SetSiblingIndex(Counter().SiblingIndex());
        listen.On(Hangar().OnObjectiveCompleted, [this](ObjectiveStateEnum objective) {
            if (objective == ObjectiveStateEnum::RocketLaunchObjectiveState) {
                End();
            }
        });
        companion.SetSortingOrder(CanvasId::SceneTransitions);
        companion.ShowSmallTimed(CompanionAnchor::TopRight, Speech(), VEXIL_SHOW_TIME, [this] { End(); });
    }

    void OnLeave() override {
        Counter().SetActive(true);
        Counter().SetLocalScale(Engine::Vec3(1));
        // Still null if the step ends before its hint.
        if (adShardsGlow) {
            adShardsGlow->Destroy();
        }
    }

    Engine::Prototype<> adShardsGlowTemplate;
    Engine::Ref<Engine::SceneObject> adShardsGlow;
};

/// The same after the second video, to say what tickets buy.
class SecondAdCurrencyTutorialStep final : public FirstAdCurrencyTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::SecondAdCurrency; }
    std::string_view Speech() const override { return "Main/tutorial_second_ad_currency_01"; }
    bool IsDue() const override { return TotalAdsWatched() > 1; }
};

ENGINE_REGISTER(FirstAdCurrencyTutorialStep);
ENGINE_REGISTER(SecondAdCurrencyTutorialStep);
