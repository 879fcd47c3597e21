#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/states/ManualStateMachine.h"
#include "universe/screens/HangarUIStates.h"

class Planet;
class WorldAnchor;

/// The panel that follows a planet on the map. Its look follows the planet's state, and tapping it enters the hangar
/// once that is bought.
class HangarUI final : public Engine::Component {
public:
    void Setup(Planet& newPlanet);
    /// Bounces into view.
    void TweenIn();

    HangarId Id() const;
    Engine::Ref<WorldAnchor> Anchor() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;

    void UpdatePivot();
    void EvaluateState();
    Engine::Ref<HangarUIState> ChangeLook();
    void EvaluateResourceIcon();
    void EvaluateFriendsStack();
    void OnClickHandler();
    Engine::Routine TweenInRoutine();

    /// Its parent is its frame.
    Engine::Ref<Engine::Image> hangarResourceIcon;

    Engine::Ref<Planet> planet;
    ManualStateMachine<HangarUIState> hangarStates;
    UniqueCoroutine tweenInRoutine{*this};
};
