/*
 * Plays the states of a controller: it picks the state, moves its clock, fires the clip's events
 * and has the Pose write the values to the objects. Each frame UpdateAll follows at most one
 * transition per animator and then advances the time, so a state entered by a transition already
 * moves in that frame. Every way into a state ends in Enter, which resets clock, fade and events
 * together. Event handlers and activated objects can call back into the animator, so code that
 * runs them compares the entries counter before and after, and stops if it has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Pose.h"
#include "engine/scene/LiveList.h"

namespace Engine {

ENGINE_REGISTER(Animator);

namespace {

/// From 0 to 1, and different for each place, without drawing on the game's own random numbers.
float PhaseAt(Vec3 place) {
    // The fraction is taken downwards, so negative places work too: x = 2 gives 1.236 and so
    // 0.236, x = -1 gives 0.382.
    return glm::fract(glm::dot(place, Vec3(0.618f, 0.377f, 0.233f)));
}

} // namespace

Animator::Animator() : pose(std::make_unique<Pose>()) {}

// Defined here, where Pose is a complete type; the header only declares it, and the unique pointer
// needs the full type to delete it.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Optional("controller", controller);
    fields.Optional("realTime", usesRealTime);
    fields.Optional("randomStart", startsAtRandom);
    // A controller written in place takes precedence over one named under "controller", and this
    // animator owns it.
    const bool isInline = AnimatorController::IsDescribedIn(fields);
    if (isInline) {
        ownController = std::make_unique<AnimatorController>();
        ownController->Describe(fields);
        controller = ownController.get();
    }
    // A single clip written in place has read the key as its own.
    if (!isInline || fields.Has("states")) {
        fields.Optional("speed", speed);
    }
}

// A state may have been chosen while the animator was inactive. Enter did not show it then, so its
// pose is applied now. A finished state is left as it is.
void Animator::OnActivate() {
    Live<Animator>().Add(*this);
    if (!state) {
        EnterStartState();
    } else if (!isFinished) {
        ApplyPose();
    }
}

// Tells hiding from disabling: if the object is still active, only this component was disabled,
// and state, time and triggers are kept. Hiding clears them, and raising the counter stops an
// Advance or event loop that is still running further up the stack. Bools survive both.
void Animator::OnDeactivate() {
    Live<Animator>().Remove(*this);
    if (!IsActiveInHierarchy()) {
        state = nullptr;
        triggers.clear();
        ++entries;
    }
}

void Animator::SetController(const AnimatorController* newController) {
    controller = newController;
    state = nullptr;
    triggers.clear();
    ++entries;
    if (IsActiveAndEnabled()) {
        EnterStartState();
    }
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (const AnimatorState* found = RequireState(stateName)) {
        Enter(*found, normalizedTime, 0);
    }
}

// A clip that does not loop starts again from the beginning, even if it is the current one.
void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (const AnimatorState* found = RequireState(stateName); found && !(found == state && found->loops)) {
        Enter(*found, 0, seconds);
    }
}

// A trigger counts if a transition uses it or a state bears its name. Any other is dropped, with
// an error if there is a controller. Setting one twice before it is used has the effect of setting
// it once.
void Animator::SetTrigger(std::string_view name) {
    if ((HasTransitionOn(name) || RequireState(name)) && std::ranges::find(triggers, name) == triggers.end()) {
        triggers.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers, name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        trueBools.emplace(name);
    } else {
        trueBools.erase(std::string(name));
    }
}

bool Animator::HasState(std::string_view stateName) const {
    return controller && controller->FindState(stateName);
}

std::string_view Animator::CurrentState() const {
    return state ? state->name : std::string_view();
}

std::optional<float> Animator::ClipLength() const {
    return state ? std::optional(state->length) : std::nullopt;
}

float Animator::NormalizedTime() const {
    // A clip without length counts as being at its end, which also avoids a division by zero.
    return state && state->length > 0 ? time / state->length : 1;
}

void Animator::UpdateAll() {
    Live<Animator>().ForEach([](Animator& animator) {
        Guard("an animator", [&animator] {
            animator.FollowTransitions();
            animator.Advance((animator.usesRealTime ? Time::UnscaledDelta() : Time::Delta()) * animator.speed);
        });
    });
}

const AnimatorState* Animator::RequireState(std::string_view stateName) const {
    if (controller && !HasState(stateName)) {
        Log::Error("The animator of {} has no state '{}'.", Object().Path(), stateName);
    }
    return controller ? controller->FindState(stateName) : nullptr;
}

void Animator::EnterStartState() {
    if (const AnimatorState* start = controller ? controller->StartState() : nullptr) {
        Enter(*start, startsAtRandom ? PhaseAt(Object().Position()) : 0, 0);
    }
}

void Animator::Enter(const AnimatorState& newState, float normalizedTime, float fadeSeconds) {
    time = Clamp01(normalizedTime) * newState.length;
    // Starting before the end skips the events earlier than the start: with events at 0, 0.5 and 1
    // in a clip of 2 seconds, a start at 0.25 means 0.5 seconds, so the second event is next. A
    // jump to the end keeps the position in a clip that is still playing, so events already fired
    // do not fire again; a new or finished clip fires all of them.
    if (normalizedTime < 1) {
        const auto upcoming = std::ranges::lower_bound(newState.events, time, {}, &ClipEvent::time);
        nextEvent = static_cast<std::size_t>(upcoming - newState.events.begin());
    } else if (state != &newState || isFinished) {
        nextEvent = 0;
    }
    state = &newState;
    fadeLength = fadeSeconds;
    fadeTime = 0;
    isFinished = false;
    ++entries;

    // Binding has to precede the pose, since it records what is shown now as the start of the
    // fade.
    pose->Bind(newState, Object());
    if (IsActiveAndEnabled()) {
        ApplyPose();
    }
}

bool Animator::HasTransitionOn(std::string_view trigger) const {
    return controller && std::ranges::count(controller->Transitions(), trigger, &AnimatorTransition::trigger) > 0;
}

void Animator::FollowTransitions() {
    if (!controller) {
        return;
    }
    // Triggers are taken in the order in which they were set, one a frame.
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        const auto way = std::ranges::find_if(controller->Transitions(), [&](const AnimatorTransition& transition) {
            return transition.trigger == *trigger && Allows(transition);
        });
        const bool isNamed = way != controller->Transitions().end();
        if (isNamed || !HasTransitionOn(*trigger)) {
            // Found before the trigger is erased, because the trigger's own text may be the name
            // to look up. A trigger that names a state directly switches without a fade. One whose
            // transitions are all barred at present stays set, and the next trigger is tried.
            const AnimatorState& target = *controller->FindState(isNamed ? way->to : *trigger);
            triggers.erase(trigger);
            Enter(target, 0, isNamed ? way->fade : 0);
            return;
        }
    }
    for (const AnimatorTransition& transition : controller->Transitions()) {
        // Leaving out transitions to the current state keeps a bool that stays true from
        // restarting that state every frame.
        if (transition.trigger.empty() && transition.to != CurrentState() && Allows(transition)) {
            Enter(*controller->FindState(transition.to), 0, transition.fade);
            return;
        }
    }
}

// A bool that was never set reads as false, so a transition that asks for false is open from the
// start.
bool Animator::Allows(const AnimatorTransition& transition) const {
    return (transition.from.empty() || transition.from == CurrentState()) &&
           (transition.boolName.empty() || GetBool(transition.boolName) == transition.boolValue);
}

void Animator::Advance(float seconds) {
    if (!state || isFinished || !IsActiveAndEnabled()) {
        return;
    }
    const unsigned entry = entries;
    fadeTime += seconds;
    // The state's own speed scales the clip but not the fade, whose length stays as given.
    time += seconds * state->speed;
    // The rest of the lap's events fire before the clock wraps. In a clip of 2 seconds, going from
    // 1.9 by 0.3 gives 2.2: events up to 2 fire, then time becomes 0.2 and the events from 0 to
    // 0.2 follow below. If a handler enters another state, the clock belongs to that state and
    // must not be overwritten.
    if (state->loops && state->length > 0 && time >= state->length) {
        const float nextLap = std::fmod(time, state->length);
        time = state->length;
        if (!FireEventsUntil(time)) {
            return;
        }
        time = nextLap;
        nextEvent = 0;
    }
    time = std::min(time, state->length);

    ApplyPose();
    // Posing can itself switch objects on or off and so run code that moves this animator on,
    // hence the check before any event fires.
    if (entries != entry || !FireEventsUntil(time) || state->loops || time < state->length) {
        return;
    }
    if (const AnimatorState* next = controller->FindState(state->next)) {
        Enter(*next, 0, state->fade);
    } else {
        // A clip shorter than its fade goes on being posed at its last moment until the fade is
        // over; with a length of 0.1 and a fade of 0.3 that takes 0.3 seconds.
        isFinished = fadeTime >= fadeLength;
    }
}

// At the clip's end all remaining events fire, even those timed later than a length that was set
// shorter. The index moves on before the call, so an event is not repeated if its handler fails.
// The list is bound beforehand because a handler may clear the current state.
bool Animator::FireEventsUntil(float until) {
    const unsigned entry = entries;
    const std::vector<ClipEvent>& events = state->events;
    const bool isAtEnd = until >= state->length;
    while (entries == entry && nextEvent < events.size() && (isAtEnd || events[nextEvent].time <= until)) {
        const ClipEvent& event = events[nextEvent++];
        Guard(event.action, [&] { Fire(event); });
    }
    return entries == entry;
}

void Animator::Fire(const ClipEvent& event) {
    const Ref<SceneObject> target = Object().Find(event.path);
    if (!target) {
        return;
    }
    // The actions are collected before any is called, since an action may change the components
    // being walked over. Each component that offers the action is called. A missing target is
    // passed over silently, a missing action is logged.
    std::vector<std::function<void()>> actions;
    for (Component& component : target->Components()) {
        if (auto action = component.FindAction(event.action)) {
            actions.push_back(std::move(action));
        }
    }
    if (actions.empty()) {
        Log::Error("No component of {} has the action '{}' that a clip calls.", target->Path(), event.action);
    }
    for (const auto& action : actions) {
        action();
    }
}

void Animator::ApplyPose() {
    // Without a fade the weight is 1, which also avoids dividing by zero; 0.1 seconds into a fade
    // of 0.4 it is 0.25.
    pose->Apply(time, fadeLength > 0 ? Clamp01(fadeTime / fadeLength) : 1);
}

} // namespace Engine
