/*
 * Writes the values of a clip's tracks to objects and returns what a later clip no longer drives
 * to its rest value. There is one channel per animated property of an object, created when a track
 * first needs it and kept across clips, since it remembers the rest value and the one last shown.
 * Bind assigns a state's tracks to the channels; Apply then samples, blends and shows them each
 * frame. Channels point at the tracks, so a bound state must outlive the pose.
 */
#include "engine/animation/Pose.h"

namespace Engine {

using Property = Track::Property;

void Pose::Bind(const AnimatorState& state, SceneObject& root) {
    ++bindings;
    clipLength = state.length;
    for (Channel& channel : channels) {
        channel.tracks.clear();
        // Fades start from what is shown at this moment, even in the middle of an earlier fade.
        channel.fadeStart = channel.shown;
        // Until a track claims it below, a channel is driven only to go back to rest. That needs a
        // known rest value that differs from the shown one, and a state that does not hold.
        channel.isDriven = channel.shown && channel.rest && channel.shown != channel.rest && !state.holds;
    }
    for (const Track& track : state.tracks) {
        if (const Ref<SceneObject> object = root.Find(track.path)) {
            Guard("binding a clip", [&] {
                Channel& channel = ChannelFor(track, *object);
                channel.tracks.push_back(&track);
                channel.isDriven = true;
                for (std::size_t axis = 0; axis < channel.drivenAxes.size(); ++axis) {
                    // Axes are added and not cleared, because one that only an earlier clip drove
                    // must still be written to return to rest.
                    channel.drivenAxes[axis] = channel.drivenAxes[axis] || track.DrivesAxis(static_cast<int>(axis));
                }
            });
        }
    }
}

void Pose::Apply(float time, float weight) {
    const unsigned binding = bindings;
    // Showing a value can activate objects, whose code may bind another clip. The loop then stops,
    // as the remaining channels belong to the new binding.
    for (std::size_t index = 0; index < channels.size() && bindings == binding; ++index) {
        Channel& channel = channels[index];
        if (!channel.isDriven || !channel.object) {
            continue;
        }
        // Starting from rest gives a defined value to the axes that no track writes.
        Vec4 value = channel.rest.value_or(Vec4(0));
        for (const Track* track : channel.tracks) {
            track->Sample(time, clipLength, value);
        }
        // The blend runs from the frozen start, not from the last frame: from 2 to 6 at weight
        // 0.25 gives 3. Being active has no halfway, so it switches at once.
        if (weight < 1 && channel.namesake->property != Property::Active) {
            value = LerpUnclamped(channel.fadeStart.value_or(channel.rest.value_or(value)), value, weight);
        }
        // One that only had to return to rest is left alone from then on.
        channel.isDriven = !channel.tracks.empty() || weight < 1;
        // Has to be the last use of the channel, since the code it sets off may add channels and
        // move them in memory.
        channel.Show(value);
    }
}

Pose::Channel& Pose::ChannelFor(const Track& track, SceneObject& object) {
    for (Channel& channel : channels) {
        if (channel.Matches(track, object)) {
            return channel;
        }
    }
    Channel channel{.object = object, .namesake = &track};
    // Attached before it joins the list, so a track whose property cannot be found leaves no
    // channel behind. The returned reference holds only until another channel is added.
    channel.Attach(track);
    return channels.emplace_back(std::move(channel));
}

bool Pose::Channel::Matches(const Track& track, const SceneObject& target) const {
    return object.Get() == &target && namesake->property == track.property &&
           namesake->componentName == track.componentName && namesake->propertyName == track.propertyName;
}

void Pose::Channel::Attach(const Track& track) {
    switch (track.property) {
    case Property::Position: rest = Vec4(object->LocalPosition(), 0); return;
    case Property::Offset: rest = Vec4(0); return;
    // Brings the angles into the range from -180 up to but not including 180, so a rest of 350
    // degrees becomes -10 and a blend from there to 0 takes the short way.
    case Property::Rotation: rest = Vec4(glm::mod(object->LocalEuler() + 180.0f, 360.0f) - 180.0f, 0); return;
    case Property::Scale: rest = Vec4(object->LocalScale(), 0); return;
    case Property::Active: rest = Vec4(object->IsActiveSelf()); return;
    case Property::OfComponent: break;
    }
    // The named class is preferred, but any component that has the property will do, such as a subclass.
    for (Component& candidate : object->Components()) {
        auto offered = candidate.FindAnimated(track.propertyName);
        if (offered && (!setter || TypeName(typeid(candidate)).ends_with(track.componentName))) {
            component = candidate;
            setter = std::move(offered);
        }
    }
    if (!setter) {
        track.source.Fail(fmt::format("{} has no {}.{}", object->Path(), track.componentName, track.propertyName));
    }
    // May be empty if the component offers no sample; such a property is not returned to rest when
    // a later clip leaves it out.
    rest = component->FindSample(track.propertyName);
}

// Keeps the axes that no clip has driven, so that other code can move them. With only y driven,
// (1, 2, 3) and a value of (0, 5, 0) give (1, 5, 3).
Vec3 Pose::Channel::Over(Vec3 current, Vec4 value) const {
    return {drivenAxes[0] ? value.x : current.x, drivenAxes[1] ? value.y : current.y,
            drivenAxes[2] ? value.z : current.z};
}

bool Pose::Channel::StillShows(Vec4 value) const {
    switch (namesake->property) {
    case Property::Position: return object->LocalPosition() == Over(object->LocalPosition(), value);
    // Compared with the rotation read back after it was set, because the object's rotation is not
    // in the form of the clip's angles. A component's property cannot be read back here, so it
    // counts as changed and is set each time.
    case Property::Rotation: return object->LocalRotation() == shownRotation;
    case Property::Scale: return object->LocalScale() == Over(object->LocalScale(), value);
    case Property::Active: return object->IsActiveSelf() == (value.x >= 1);
    case Property::Offset: return object->LocalPosition() == origin + Vec3(value);
    case Property::OfComponent: return false;
    }
    return false;
}

void Pose::Channel::Show(Vec4 value) {
    const std::optional<Vec4> before = std::exchange(shown, value);
    // Most of a hangar's clips hold most of their properties still: those that nobody else has moved since are left
    // alone, sparing the rotation's sines and the matrices below it.
    if (before == value && StillShows(value)) {
        return;
    }
    switch (namesake->property) {
    case Property::Position: object->SetLocalPosition(Over(object->LocalPosition(), value)); break;
    case Property::Rotation:
        object->SetLocalEuler(Vec3(value));
        shownRotation = object->LocalRotation();
        break;
    case Property::Scale: object->SetLocalScale(Over(object->LocalScale(), value)); break;
    case Property::Active: object->SetActive(value.x >= 1); break;
    case Property::Offset:
        // An axis that is not where the clip left it was moved by someone else, and counts from there.
        for (int axis = 0; axis < 3; ++axis) {
            const float now = object->LocalPosition()[axis];
            // On the first showing each axis takes its present position as the origin. Later, with
            // origin 1 and a last offset of 0.5, an object at 1.5 keeps its origin; at 4 the
            // origin becomes 4, and an offset of 0.7 puts it at 4.7. The tolerance absorbs float
            // rounding, which would otherwise shift the origin little by little.
            if (!before || std::abs(now - origin[axis] - (*before)[axis]) > 1e-3f) {
                origin[axis] = now;
            }
        }
        object->SetLocalPosition(origin + Vec3(value));
        break;
    case Property::OfComponent:
        // The component may be gone by now, and its setter must not be called without it.
        if (component) {
            setter(value);
        }
        break;
    }
}

} // namespace Engine
