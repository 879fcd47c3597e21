#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

class Pose;

/// Plays a controller's states on its object and those below (see docs/world.md). Disabled, it holds still; when its
/// object is hidden and shown again it starts over, unless it was told meanwhile what to play.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    const AnimatorController* Controller() const { return controller; }
    void SetController(const AnimatorController* newController);

    /// Starts a state a fraction of the way through. Earlier events are skipped, except that a jump to the very end
    /// fires all that are outstanding, since game logic may wait on them. An unknown name logs an error.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Blends into a state. A loop that is playing already just goes on.
    void CrossFade(std::string_view stateName, float seconds);
    /// A trigger stays set until a transition uses it, at the earliest later in this frame.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return trueBools.contains(name); }

    bool HasState(std::string_view stateName) const;
    /// Empty when nothing plays.
    std::string_view CurrentState() const;
    /// In seconds; nothing when nothing plays.
    std::optional<float> ClipLength() const;
    /// 1 at the clip's end.
    float NormalizedTime() const;
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// The frame loop calls it.
    static void UpdateAll();

private:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    const AnimatorState* RequireState(std::string_view stateName) const;
    void EnterStartState();
    void Enter(const AnimatorState& newState, float normalizedTime, float fadeSeconds);
    void FollowTransitions();
    bool Allows(const AnimatorTransition& transition) const;
    bool HasTransitionOn(std::string_view trigger) const;
    void Advance(float seconds);
    /// False when a handler moved the animator on, or hid it.
    bool FireEventsUntil(float until);
    void Fire(const ClipEvent& event);
    void ApplyPose();

    const AnimatorController* controller = nullptr;
    float speed = 1;
    bool usesRealTime = false;
    bool startsAtRandom = false;

    std::unique_ptr<AnimatorController> ownController;
    std::unique_ptr<Pose> pose;
    const AnimatorState* state = nullptr;
    float time = 0;
    float fadeLength = 0;
    float fadeTime = 0;
    std::size_t nextEvent = 0;
    bool isFinished = false;
    /// Counts the states entered, which tells a caller of outside code whether it was overtaken.
    unsigned entries = 0;
    std::vector<std::string> triggers;
    std::set<std::string, std::less<>> trueBools;
};

} // namespace Engine
