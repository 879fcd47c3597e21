#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <bitset>
#include <deque>

namespace Engine {

/// The properties that one animator has driven so far, each with its value at rest, and the tracks of the present
/// state bound to them.
class Pose {
public:
    /// Finds the state's objects below a root. What is shown now becomes the start of a fade.
    void Bind(const AnimatorState& state, SceneObject& root);
    /// Shows a moment of the bound state; with a weight below 1, only so much of the way to it.
    void Apply(float time, float weight);

private:
    /// One property of one object.
    struct Channel {
        bool Matches(const Track& track, const SceneObject& target) const;
        void Attach(const Track& track);
        void Show(Vec4 value);
        /// Whether the object still shows what this channel last gave it.
        bool StillShows(Vec4 value) const;
        /// A vector of the object's, with the driven axes replaced; game code may own the others.
        Vec3 Over(Vec3 current, Vec4 value) const;

        Ref<SceneObject> object;
        /// The first track that drove it, which names the property.
        const Track* namesake;
        Ref<Component> component;
        std::function<void(Vec4)> setter;

        /// Unknown for a component's property that is not also one of its fields.
        std::optional<Vec4> rest;
        std::optional<Vec4> shown;
        std::optional<Vec4> fadeStart;
        /// Where an offset counts from.
        Vec3 origin{0};
        /// The rotation last given, as the object keeps it.
        Quat shownRotation{1, 0, 0, 0};

        std::vector<const Track*> tracks;
        std::bitset<3> drivenAxes;
        bool isDriven = false;
    };

    Channel& ChannelFor(const Track& track, SceneObject& object);

    /// A deque, because showing an object can run code that plays another state.
    std::deque<Channel> channels;
    float clipLength = 0;
    unsigned bindings = 0;
};

} // namespace Engine
