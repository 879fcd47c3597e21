/*
 * Shows how far the latest launch has moved the player towards the next planet. Setup finds the
 * current stretch between two unlocks, places the planet's model and draws the bar as it stood one
 * launch earlier. AnimateProgress then moves the bar on by that launch and plays a further
 * animation if the stretch is complete. Setup must run first, because the animations work from the
 * progress it stores. With no planet left to unlock, the coming-soon container replaces the bar.
 */
#include "missions/results/EndGamePlanetUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/Mathfx.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/effects/AnimatorExtensions.h"
#include "ui/localization/LocalizedText.h"

ENGINE_REGISTER(EndGamePlanetUI);

namespace {

constexpr const char* PLANET_CONTAINER = "PlanetContainer";
constexpr const char* ANIMATE_SHOW = "EndGameUIPlanetShow";
constexpr const char* ANIMATE_COMPLETE = "EndGameUIPlanetComplete";
constexpr float FillSeconds = 0.5f;

std::string ProgressText(int rocketsMissing, HangarId planet) {
    const std::string name = HangarIdExtensions::ToLocalizedName(planet);
    if (rocketsMissing == 0) {
        return LocalizedText("Main/end_mission_planet_unlocked").Format(name);
    }
    // The singular text is for exactly one missing rocket; zero has been handled above.
    return LocalizedText(rocketsMissing == 1 ? "Main/end_mission_rockets_singular" : "Main/end_mission_rockets_plural")
        .Format(rocketsMissing, name);
}

} // namespace

std::optional<NextPlanetProgress> NextPlanetProgress::After(int rocketsLaunched) {
    int stretchStart = 0;
    for (const HangarBalance& hangar : BalanceDatabase::Instance().GetAllHangarsBalance()) {
        // Relies on the balances being in ascending order of rockets. With unlocks at 0, 3 and 8,
        // a fifth launch skips 0 and 3 and gives 2 of 5. The third launch gives 3 of 3, so an
        // unlock is shown as a full bar before the next stretch begins. The minimum of 1 skips
        // hangars that need no rockets.
        if (hangar.RocketsToUnlock() >= std::max(rocketsLaunched, 1)) {
            return NextPlanetProgress{.planet = hangar.HangarId(),
                                      .launched = rocketsLaunched - stretchStart,
                                      .needed = hangar.RocketsToUnlock() - stretchStart};
        }
        stretchStart = hangar.RocketsToUnlock();
    }
    return std::nullopt;
}

Engine::Ref<EndGamePlanetContainer> EndGamePlanetContainer::CreateInstance(::HangarId nextPlanet,
                                                                           Engine::SceneObject& parent) {
    const auto model = PlanetObjectDatabase::Instance().GetPlanetTemplate(nextPlanet).Instantiate(&parent);
    model->SetName(PLANET_CONTAINER);
    const auto container = model->Add<EndGamePlanetContainer>();
    container->hangarId = nextPlanet;
    return container;
}

void EndGamePlanetUI::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("inProgressBackground", inProgressBackground);
    fields("fillBarUI", fillBarUI);
    fields("comingSoonContainer", comingSoonContainer);
    fields("planetContainer", planetContainer);
}

void EndGamePlanetUI::Setup(int rocketsLaunched) {
    progress = NextPlanetProgress::After(rocketsLaunched);
    fillBarUI->SetActive(progress.has_value());
    comingSoonContainer->SetActive(!progress);
    background->SetSprite(inProgressBackground);
    InstantiatePlanet(progress ? progress->planet : HangarId::Invalid);
    if (progress) {
        // Starts one launch back, so that the animation has a step to show: at 2 of 5 the bar
        // opens at 0.2 with four rockets missing.
        ShowProgress(static_cast<float>(progress->launched - 1), progress->launched - 1);
    }
}

void EndGamePlanetUI::InstantiatePlanet(HangarId planet) {
    // The model is kept when the planet is the same, so repeated setups do not build it again.
    if (nextPlanetContainer && nextPlanetContainer->HangarId() == planet) {
        return;
    }
    if (nextPlanetContainer) {
        nextPlanetContainer->DestroySelf();
    }
    nextPlanetContainer = EndGamePlanetContainer::CreateInstance(planet, *planetContainer);
}

void EndGamePlanetUI::ShowProgress(float launches, int countedLaunches) {
    // The bar takes a fraction, while the text takes whole launches. They are passed separately
    // because the bar moves through values between two launches.
    fillBarUI->UpdateSlider(launches / static_cast<float>(progress->needed));
    fillBarUI->OverrideText(ProgressText(progress->needed - countedLaunches, progress->planet));
}

Engine::Routine EndGamePlanetUI::AnimateShow() {
    SetActive(true);
    co_await AnimatorExtensions::PlayAndDisable(Get<Engine::Animator>(), ANIMATE_SHOW);
}

Engine::Routine EndGamePlanetUI::AnimateProgress() {
    if (!progress) {
        co_return;
    }
    co_await AnimateFillBar();
    // Equality is enough to unlock: 3 of 3 plays the completion, 2 of 5 stops after the bar.
    if (progress->launched >= progress->needed) {
        co_await AnimatorExtensions::PlayAndDisable(Get<Engine::Animator>(), ANIMATE_COMPLETE);
    }
}

Engine::Routine EndGamePlanetUI::AnimateFillBar() {
    const auto to = static_cast<float>(progress->launched);
    for (float elapsed = 0; elapsed < FillSeconds;) {
        elapsed += Engine::Time::Delta();
        // The last step usually overshoots the duration; clamping to 1 makes the bar end exactly
        // on the new count.
        const float t = Engine::Clamp01(elapsed / FillSeconds);
        // The bar eases while the count follows a straight line and is rounded, so the text
        // changes about halfway. Going from 1 to 2 of 5, it drops from four missing rockets to
        // three.
        ShowProgress(Mathfx::Hermite(to - 1, to, t), Engine::RoundToInt(Engine::Lerp(to - 1, to, t)));
        co_await Engine::NextFrame();
    }
}
