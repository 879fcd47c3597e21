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

bool IsCovered(const Engine::SceneObject& target, Engine::Vec2 point) {
    const Engine::Ref<Engine::SceneObject> hit = Engine::EventSystem::ObjectAt(point);
    return hit && !hit->IsInside(target) && !target.IsInside(*hit);
}

} // namespace

void TutorialHand::Describe(Engine::Fields& fields) {
    fields("pointer", pointer);
    fields("blocker", blocker);
}

void TutorialHand::PointAt(const Engine::Component& newTarget) {
    target = newTarget.Object();
    insists = false;
}

void TutorialHand::InsistOn(const Engine::Component& newTarget) {
    target = newTarget.Object();
    insists = true;
}

void TutorialHand::LateTick() {
    const auto area = target ? Engine::ScreenSurvey::VisibleArea(*target) : std::nullopt;
    if (area) {
        blocker->Object().SetPosition({area->Center(), 0});
        blocker->SetSize(area->Size() / Engine::Canvas::ScaleFactor());
    }
    pointer->SetActive(area && !IsCovered(*target, area->Center()));
    blocker->SetActive(insists && IsShown());
    if (!IsShown()) {
        return;
    }
    const Engine::Vec2 middle = area->Center();
    const Engine::Vec2 reach = Reach * Engine::Canvas::ScaleFactor();
    const bool comesFromRight = middle.x + reach.x < static_cast<float>(Engine::Screen::Width());
    const bool comesFromBelow = middle.y > reach.y;
    const Engine::Vec2 towardsWrist{comesFromRight ? 1 : -1, comesFromBelow ? -1 : 1};

    pointer->SetPosition({middle + towardsWrist * area->Size() * Inset, 0});
    pointer->SetLocalEuler({0, 0, (comesFromBelow ? TiltDegrees : 180 - TiltDegrees) * towardsWrist.x});
}
