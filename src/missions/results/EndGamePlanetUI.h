#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

class TextContinuousFillBarUI;

/// The stretch of launches from one hangar's unlock to the next, and how far along it a launch is.
struct NextPlanetProgress {
    /// Nothing once every hangar was within reach before this launch.
    static std::optional<NextPlanetProgress> After(int rocketsLaunched);

    HangarId planet;
    /// This launch included.
    int launched = 0;
    int needed = 0;
};

/// The root of a planet's model on the results screen.
class EndGamePlanetContainer final : public Engine::Component {
public:
    static Engine::Ref<EndGamePlanetContainer> CreateInstance(::HangarId nextPlanet, Engine::SceneObject& parent);

    ::HangarId HangarId() const { return hangarId; }
    void DestroySelf() { Object().Destroy(); }

private:
    ::HangarId hangarId;
};

/// Shows the next planet and how much nearer the launch has brought it.
class EndGamePlanetUI final : public Engine::Component {
public:
    /// The count includes the launch that is shown.
    void Setup(int rocketsLaunched);
    Engine::Routine AnimateShow();
    Engine::Routine AnimateProgress();

private:
    void Describe(Engine::Fields& fields) override;

    void InstantiatePlanet(HangarId planet);
    void ShowProgress(float launches, int countedLaunches);
    Engine::Routine AnimateFillBar();

    Engine::Ref<Engine::Image> background;
    const Engine::Sprite* inProgressBackground = nullptr;
    Engine::Ref<TextContinuousFillBarUI> fillBarUI;
    Engine::Ref<Engine::SceneObject> comingSoonContainer;
    Engine::Ref<Engine::SceneObject> planetContainer;

    std::optional<NextPlanetProgress> progress;
    Engine::Ref<EndGamePlanetContainer> nextPlanetContainer;
};
