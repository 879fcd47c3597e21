#include "tutorial/TutorialHand.h"

#include "engine/input/EventSystem.h"
#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"

ENGINE_REGISTER(TutorialHand);

namespace {

/// The room that the hand takes beside and below its fingertip, in design pixels.
constexpr Engine::Vec2 Reach{260, 300};
constexpr float TiltDegrees = 28;
/// How far from the target's middle the fingertip rests, as a share of its size, so that a caption stays readable.
constexpr float Inset = 0.26f;

/// How much closer to the middle each try puts the fingertip, as a share of the target's size; and how far inside the
/// edges of what takes the touch it stays, as a share of that one's size.
constexpr float InsetStep = 0.02f;
constexpr float ControlMargin = 0.1f;

bool IsCovered(const Engine::SceneObject& target, Engine::Vec2 point) {
    const Engine::Ref<Engine::SceneObject> hit = Engine::EventSystem::ObjectAt(point);
    return hit && !hit->IsInside(target) && !target.IsInside(*hit);
}

std::vector<Engine::Ref<TutorialHand>>& Hands() {
    static std::vector<Engine::Ref<TutorialHand>> hands;
    return hands;
}

std::uint64_t told = 0;

} // namespace

bool TutorialHand::AnyPoints() {
    return std::ranges::any_of(Hands(), [](const Engine::Ref<TutorialHand>& hand) { return hand && hand->target; });
}

void TutorialHand::OnCreate() {
    Hands().emplace_back(this);
}

void TutorialHand::OnRemove() {
    std::erase_if(Hands(), [this](const Engine::Ref<TutorialHand>& hand) { return !hand || hand.Get() == this; });
}

void TutorialHand::Describe(Engine::Fields& fields) {
    fields("pointer", pointer);
    fields("blocker", blocker);
    fields.Optional("stroke", stroke);
}

void TutorialHand::PointAt(const Engine::Component& newTarget) {
    target = newTarget.Object();
    insists = false;
    toldAt = ++told;
}

void TutorialHand::InsistOn(const Engine::Component& newTarget) {
    target = newTarget.Object();
    insists = true;
    toldAt = ++told;
}

std::optional<Engine::Rect> TutorialHand::SeenArea() const {
    const auto area = target ? Engine::ScreenSurvey::VisibleArea(*target) : std::nullopt;
    return area && !IsCovered(*target, area->Center()) ? area : std::nullopt;
}

bool TutorialHand::GivesWay() const {
    return std::ranges::any_of(Hands(), [this](const Engine::Ref<TutorialHand>& hand) {
        return hand && hand.Get() != this && hand->target && hand->toldAt < toldAt && hand->IsActiveAndEnabled() &&
               hand->SeenArea();
    });
}

void TutorialHand::LateTick() {
    const auto area = target ? Engine::ScreenSurvey::VisibleArea(*target) : std::nullopt;
    if (area) {
        blocker->Object().SetPosition({area->Center(), 0});
        blocker->SetSize(area->Size() / Engine::Canvas::ScaleFactor());
    }
    pointer->SetActive(area && !IsCovered(*target, area->Center()) && !GivesWay());
    blocker->SetActive(insists && IsShown());
    if (!IsShown()) {
        return;
    }
    const Engine::Vec2 middle = area->Center();
    const Engine::Vec2 reach = Reach * Engine::Canvas::ScaleFactor();
    const bool comesFromRight = middle.x + reach.x < static_cast<float>(Engine::Screen::Width());
    const bool comesFromBelow = middle.y > reach.y;
    const Engine::Vec2 towardsWrist{comesFromRight ? 1 : -1, comesFromBelow ? -1 : 1};

    const float degrees = (comesFromBelow ? TiltDegrees : 180 - TiltDegrees) * towardsWrist.x;
    pointer->SetLocalEuler({0, 0, degrees});
    // The glove draws back along the finger between taps.
    const float turn = glm::radians(degrees);
    drawBack = Engine::Vec2(std::sin(turn), -std::cos(turn)) * stroke * Engine::Canvas::ScaleFactor();
    pointer->SetPosition({Fingertip(*area, towardsWrist), 0});
}

Engine::Vec2 TutorialHand::Fingertip(const Engine::Rect& area, Engine::Vec2 towardsWrist) const {
    // A touch there must do what one in the middle does, well inside what takes it, which may beckon: a badge over
    // the target's edge, a speech beside it, or the frame around the target's own button may take it. The player taps
    // wherever the fingertip is seen, drawn back or not; past the middle, the glove draws back over it.
    const Engine::Ref<Engine::SceneObject> control = Engine::EventSystem::HandlerAt(area.Center());
    const auto controlArea = control ? Engine::ScreenSurvey::VisibleArea(*control) : std::nullopt;
    if (!controlArea) {
        return area.Center();
    }
    const Engine::Vec2 margin = controlArea->Size() * ControlMargin;
    const Engine::Rect inside{controlArea->min + margin, controlArea->max - margin};
    const auto reaches = [&](Engine::Vec2 point) {
        return inside.Contains(point) && Engine::EventSystem::HandlerAt(point) == control;
    };
    const auto isWhole = [&](Engine::Vec2 point) { return reaches(point) && reaches(point + drawBack); };
    for (float inset = Inset; inset > -Inset; inset -= InsetStep) {
        if (const Engine::Vec2 point = area.Center() + towardsWrist * area.Size() * inset; isWhole(point)) {
            return point;
        }
    }
    return area.Center();
}

std::vector<Engine::Vec2> TutorialHand::FingertipStroke() const {
    if (!IsShown()) {
        return {};
    }
    const Engine::Vec2 tip(pointer->Position());
    return {tip, tip + drawBack};
}
