/*
 * Turns pointer events into clicks and a short dip. A click that AcceptsTouches lets through
 * raises OnAnyClicked, after which HandleClick runs the listed actions in order and raises OnClick
 * last. The dip is not stepped frame by frame: SetPressed stores the depth and time of the last
 * change, Depth derives the present value from them, and Influence turns it into a scale.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;
/// No edge moves further than this, so that a button the size of a card does not lurch.
constexpr float MaxDipDistance = 14;
/// A button larger than this each way is a backdrop, and does not dip at all.
constexpr float BackdropSide = 1000;

// The first component that knows the name wins; an empty function means that none does.
std::function<void()> FindActionOn(const SceneObject& object, std::string_view name) {
    for (Component& component : object.Components()) {
        if (auto action = component.FindAction(name)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

ENGINE_REGISTER(Button);

void Button::Describe(Fields& fields) {
    fields.Optional("interactable", isInteractable);
    fields.Optional("image", image);
    fields.Optional("disabledSprite", disabledSprite);
    fields.Optional("dip", dip);
    fields.Optional("onClick", actions);
}

void Button::OnAttached() {
    ShowAvailability();
}

void Button::OnDeactivate() {
    // With no press and no depth, Depth stays at 0 whatever the time, so the button comes back at
    // rest.
    isPressed = false;
    depthAtChange = 0;
}

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    ShowAvailability();
}

bool Button::AcceptsTouches() const {
    return isInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

Ref<Image> Button::GetImage() const {
    return image ? image : GetInChildren<Image>(Search::IncludeInactive);
}

void Button::ShowAvailability() {
    // Only a button with a disabled sprite needs an image here.
    if (disabledSprite) {
        GetImage()->disabledSprite = isInteractable ? nullptr : disabledSprite;
    }
}

void Button::Click() {
    if (AcceptsTouches()) {
        OnAnyClicked.Raise(*this);
        HandleClick();
    }
}

void Button::HandleClick() {
    for (const std::string& action : actions) {
        RunAction(action);
    }
    OnClick.Raise();
}

void Button::RunAction(std::string_view action) {
    // The last colon splits path from name: "Shop/Panel:Open" asks the object at "Shop/Panel" for
    // "Open". Without a colon the search starts at the button itself. It then climbs through the
    // parents and runs only the first match.
    const std::size_t colon = action.rfind(':');
    const bool hasPath = colon != std::string_view::npos;
    const SceneObject* target = hasPath ? Object().Find(action.substr(0, colon)).Get() : &Object();
    for (; target; target = target->Parent()) {
        if (const auto found = FindActionOn(*target, hasPath ? action.substr(colon + 1) : action)) {
            found();
            return;
        }
    }
    Log::Error("The button {} finds no action '{}'.", Object().Path(), action);
}

void Button::OnPointerDown(PointerEvent&) {
    if (AcceptsTouches()) {
        SetPressed(true);
    }
}

void Button::OnPointerUp(PointerEvent&) {
    // Not tied to AcceptsTouches, so a button disabled while held still comes up.
    SetPressed(false);
}

void Button::OnPointerExit(PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

void Button::SetPressed(bool pressed) {
    // Leaving and then releasing both end the press; the second must not restart the timing.
    if (pressed != isPressed) {
        // Must come first, since Depth reads the time and state that the next lines replace.
        depthAtChange = Depth();
        pressChangedAt = Time::Real();
        isPressed = pressed;
    }
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time::Real() - pressChangedAt);
    // Starting from the stored depth avoids a jump when a press is cut short: let go after 0.025
    // s, the dip is at 0.5 and needs 0.06 s to return to 0.
    return Clamp01(depthAtChange + (isPressed ? elapsed / PressSeconds : -elapsed / ReleaseSeconds));
}

void Button::Influence(WidgetState& state) const {
    const float depth = Depth();
    const Rect area = Rectangle().LocalRect();
    if (depth == 0 || std::min(area.Width(), area.Height()) > BackdropSide) {
        return;
    }
    // The scale at full depth, where a larger value dips less. With a longer side of 400 the limit
    // is 1 - 28 / 400 = 0.93, so a dip of 0.9 is raised to 0.93 and the edges move by 14.
    const float fullDip = std::max(dip, 1 - 2 * MaxDipDistance / std::max(area.Width(), area.Height()));
    const Vec3 center = Object().LocalToWorld({area.Center(), 0});
    // Scales about the centre: without the two translations the button would also slide towards
    // the origin. Building on the state's distortion keeps what it already holds.
    state.distortion =
        glm::translate(glm::scale(glm::translate(state.distortion, center), Vec3(Lerp(1, fullDip, depth))), -center);
}

} // namespace Engine
