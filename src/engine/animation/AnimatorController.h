#pragma once

#include "engine/animation/Track.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A moment of a clip at which an action of some object's components is called.
struct ClipEvent {
    float time = 0;
    std::string path;
    std::string action;
};

/// A clip, and what follows it.
struct AnimatorState {
    void Describe(Fields& fields);

    std::string name;
    float length = 0;
    float speed = 1;
    bool loops = false;
    /// Leaves what earlier states drove as it is, in place of returning it to rest.
    bool holds = false;
    std::string next;
    float fade = 0;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<ClipEvent> events;
};

struct AnimatorTransition {
    void Describe(Fields& fields);

    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    /// Empty for any state.
    std::string from;
    std::string to;
    float fade = 0;
};

/// The named states that an animator can play, and the transitions between them.
class AnimatorController final : public Asset {
public:
    /// Whether the fields being read have any of a controller's keys.
    static bool IsDescribedIn(const Fields& fields);
    void Describe(Fields& fields) override;

    /// Both may be null.
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* StartState() const;
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

private:
    void CheckStateNames(const Data& stateData) const;

    std::string start;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

} // namespace Engine
