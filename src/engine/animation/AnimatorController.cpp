/*
 * Reads controllers from data and finds their states by name. A controller is either a map of
 * named states with transitions or a single clip written without "states", which becomes one state
 * called Default. A state may start as a copy of another clip and then override parts of it. Names
 * are checked once everything is read, as a state may refer to a later one. Animators keep
 * pointers to the states, so the list must not change after reading.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/Registry.h"

namespace Engine {

ENGINE_REGISTER(AnimatorController);

namespace {

// Passes the name check without a state behind it. As "next" it cancels a follower copied from a
// clip; as "start" it leaves the animator with nothing to play.
constexpr std::string_view NoState = "none";

// Each time maps to one call or a list of calls. "Door:Open" calls Open on the object at Door,
// while plain "Open" has the path ".", because adding 1 to the failed search's position wraps to 0
// and keeps the whole text. Inserting at the upper bound sorts by time and keeps calls of the same
// time in their written order.
std::vector<ClipEvent> ReadEvents(const Data& data) {
    std::vector<ClipEvent> events;
    for (const auto& [time, calls] : data.AsMap()) {
        for (const Data& call : calls.IsList() ? calls.AsList() : Data::List{calls}) {
            const std::string& text = call.AsText();
            const std::size_t colon = text.find(':');
            const float seconds = Data(time).At(call.Where()).AsFloat();
            events.insert(std::ranges::upper_bound(events, seconds, {}, &ClipEvent::time),
                          {seconds, colon == std::string::npos ? "." : text.substr(0, colon), text.substr(colon + 1)});
        }
    }
    return events;
}

} // namespace

// The referenced clip is copied first, since the copy overwrites the whole state, name included.
// After that, tracks written here are added to the copied ones, whereas events, if given, replace
// them.
void AnimatorState::Describe(Fields& fields) {
    const AnimatorController* clip = nullptr;
    fields.Optional("clip", clip);
    if (clip && !clip->States().empty()) {
        *this = clip->States().front();
    }

    Easing easing = Easing::Smooth;
    Data trackData;
    Data eventData;
    fields.Optional("ease", easing);
    fields.Optional("tracks", trackData);
    fields.Optional("events", eventData);
    for (const auto& [path, properties] : trackData.AsMap()) {
        for (const auto& [property, keys] : properties.AsMap()) {
            length = std::max(length, tracks.emplace_back(path, property, keys, easing).End());
        }
    }
    if (!eventData.IsNull()) {
        events = ReadEvents(eventData);
    }
    if (!events.empty()) {
        length = std::max(length, events.back().time);
    }
    // Evenly spread keys need a length to be spread over, so a clip that has none from other
    // tracks or events gets one second.
    if (length == 0 && std::ranges::any_of(tracks, &Track::IsSpreadEvenly)) {
        length = 1;
    }

    // Read last so that a written length wins: tracks ending at 1.5 and an event at 2 give 2, but
    // "length" 3 makes it 3, and 1 cuts the clip short.
    fields.Optional("length", length);
    fields.Optional("speed", speed);
    fields.Optional("loop", loops);
    fields.Optional("hold", holds);
    fields.Optional("next", next);
    fields.Optional("fade", fade);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Optional("trigger", trigger);
    fields.Optional("bool", boolName);
    fields.Optional("is", boolValue);
    fields.Optional("from", from);
    fields("to", to);
    fields.Optional("fade", fade);
}

bool AnimatorController::IsDescribedIn(const Fields& fields) {
    return fields.Has("states") || fields.Has("tracks") || fields.Has("events") || fields.Has("clip");
}

void AnimatorController::Describe(Fields& fields) {
    if (!fields.Has("states")) {
        states.emplace_back().Describe(fields);
        // The name is set after reading, because a copied clip would have overwritten it. The same
        // holds for the named states below.
        states.back().name = "Default";
        return;
    }
    Data stateData;
    fields("states", stateData);
    for (const auto& [stateName, data] : stateData.AsMap()) {
        ReadValue(data, states.emplace_back(), {.isAsset = true});
        states.back().name = stateName;
    }
    fields.Optional("start", start);
    fields.Optional("transitions", transitions);
    CheckStateNames(stateData);
}

void AnimatorController::CheckStateNames(const Data& stateData) const {
    const auto check = [&](const std::string& stateName) {
        if (!stateName.empty() && stateName != NoState && !FindState(stateName)) {
            stateData.Fail(fmt::format("no state is named '{}'", stateName));
        }
    };
    check(start);
    for (const AnimatorState& state : states) {
        check(state.next);
    }
    for (const AnimatorTransition& transition : transitions) {
        check(transition.from);
        check(transition.to);
    }
}

// Returns null for an unknown name, and the first match if a name occurs twice.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

const AnimatorState* AnimatorController::StartState() const {
    // Without a "start" the first state is used; with no states at all the search returns null.
    return start.empty() && !states.empty() ? &states.front() : FindState(start);
}

} // namespace Engine
