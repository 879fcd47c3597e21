#pragma once

#include "engine/scene/Template.h"
#include "foundation/Number.h"
#include "gamedata/ids/ArtifactResource.h"

class MainObjectiveState;
class MissionManager;
class PayloadPart;
class Rocket;
struct RocketSave;

/// The rocket for each tower size, from the smallest up.
struct RocketPartFactory {
    Engine::Ref<Rocket> Instantiate(int height, Engine::SceneObject& parent) const;
    void Describe(Engine::Fields& fields) { fields("rockets", rockets); }

    std::vector<Engine::Prototype<Rocket>> rockets;
};

/// Keeps a hangar's rocket in step with its objective: it grows with the build, shows its payload once that is
/// bought, and vents fuel when it is complete.
class RocketManager final : public Engine::Component {
public:
    static constexpr int MinimumRocketSize = 2;

    void Setup(int targetHeight, RocketSave& save, ArtifactResource payload);
    void PrepareToLaunchRocket();
    /// While its crawler waits at the launch pad for the tower to be built, nothing of the rocket stands there
    /// until some of it has been paid for.
    void SetAwaitingTower(bool awaiting);

    Engine::Ref<::Rocket> Rocket() const { return rocket; }
    Engine::Ref<PayloadPart> Payload() const;

private:
    void Describe(Engine::Fields& fields) override;

    void AddListeners();
    void RemoveListeners();
    void UpdateCurrentState(MainObjectiveState& state);
    void HandleSubObjectiveStart();
    void EvaluateProgress(Number current, Number goal, bool inProgress);
    void EvaluatePayload() const;
    void StartFueling();
    void ShowIfBuilt();

    RocketPartFactory rocketFactory;

    Engine::Ref<MissionManager> mission;
    Engine::Ref<MainObjectiveState> currentState;
    Engine::Ref<::Rocket> rocket;
    float previousDelta = -std::numeric_limits<float>::infinity();
    bool isComplete = false;
    bool awaitingTower = false;
};
