/*
 * Shows a portrait at the edge of the view past which a visitor has gone. Setup turns the limits
 * of the view into positions for the indicator, stores them in the assignment and starts the move
 * routine, which places the indicator anew each frame until the visitor is gone. PointAt chooses
 * the edge and the tail, and KeepClear shifts the result sideways. The stored assignment outlives
 * the routine, so that activation can start it again.
 */
#include "ui/world/WorldInteractableActorIndicatorUI.h"

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/hud/PersistentUI.h"
#include "ui/world/ClearSpot.h"

ENGINE_REGISTER(WorldInteractableActorIndicatorUI);

namespace {

// In seconds: the longest that one survey serves while the camera stands still.
constexpr double TappableAreasLast = 0.25;

} // namespace

void WorldInteractableActorIndicatorUI::Describe(Engine::Fields& fields) {
    fields("indicator", indicator);
    fields("lowerTail", lowerTail);
    fields("upperTail", upperTail);
    fields("portrait", portrait);
}

void WorldInteractableActorIndicatorUI::OnCreate() {
    indicator->GetInChildren<Engine::Button>(Engine::Search::IncludeInactive)
        ->OnClick.Add(this, &WorldInteractableActorIndicatorUI::HandleClick);
    indicator->SetActive(false);
}

void WorldInteractableActorIndicatorUI::OnActivate() {
    if (assignment) {
        moveRoutine.Start(MoveIndicatorRoutine(*assignment));
    }
}

void WorldInteractableActorIndicatorUI::OnDespawn() {
    // With no assignment left, a later OnActivate does not take up the old target again.
    assignment.reset();
    moveRoutine.Stop();
}

void WorldInteractableActorIndicatorUI::Setup(std::function<void()> onClick, Engine::Ref<INotifiableActor> actor,
                                              const Engine::Sprite* sprite, Engine::Ref<Engine::Camera> camera,
                                              std::optional<float> customScreenTop,
                                              std::optional<float> customScreenBot) {
    SetActive(true);
    // Under an inactive parent SetActive is not enough, and the call ends without assigning
    // anything.
    if (!IsActiveInHierarchy()) {
        return;
    }
    portrait->SetSprite(sprite);

    // Called only for a height that was not given, so with both given the HUD is not looked up.
    const auto hud = [] { return GameSession::Current()->PersistentUI(); };
    const float top = customScreenTop ? *customScreenTop : hud()->Header()->ScreenRect().min.y;
    const float bottom = customScreenBot ? *customScreenBot : hud()->Footer()->ScreenRect().max.y;
    const Engine::Rect extents = indicator->LocalRect();
    const float scale = indicator->Object().WorldScale().y;
    // The limits are moved inwards by the indicator's own reach from its origin, so that all of it
    // stays in view. With a header edge at 1800, an upper extent of 50 and a scale of 2, the
    // origin goes no higher than 1700.
    assignment = {std::move(onClick), actor, camera, top - extents.max.y * scale, bottom - extents.min.y * scale};
    moveRoutine.Start(MoveIndicatorRoutine(*assignment));
}

void WorldInteractableActorIndicatorUI::HandleClick() {
    // A copy, because the action may send this indicator back to its pool.
    if (const auto current = assignment; current && current->onClick) {
        current->onClick();
    }
}

Engine::Routine WorldInteractableActorIndicatorUI::MoveIndicatorRoutine(Assignment current) {
    co_await Engine::NextFrame();
    Park();
    indicator->SetActive(true);
    // A target that is gone ends the routine, while an inactive camera only parks the indicator,
    // which comes back with the camera.
    while (current.target && !current.target->IsNull()) {
        if (current.camera && current.camera->IsActiveInHierarchy()) {
            PointAt(current);
        } else {
            Park();
        }
        co_await Engine::NextFrame();
    }
    indicator->SetActive(false);
}

void WorldInteractableActorIndicatorUI::PointAt(const Assignment& current) {
    const Engine::Vec3 reference = current.camera->WorldToScreenPoint(current.target->ReferencePivot()->Position());
    const bool isAbove = reference.y >= static_cast<float>(Engine::Screen::Height()) / 2;
    upperTail->SetActive(isAbove);
    lowerTail->SetActive(!isAbove);

    // The end of the visitor nearer the middle of the screen decides, so the indicator appears
    // only once that end has reached the limit too. A visitor without that pivot is judged by its
    // reference point.
    const auto nearEnd = isAbove ? current.target->LowerPivot() : current.target->UpperPivot();
    const Engine::Vec3 point = nearEnd ? current.camera->WorldToScreenPoint(nearEnd->Position()) : reference;
    // With limits of 300 and 1700, a point at 900 is in view and parks the indicator; one at 1750
    // puts it at 1700, and one at 120 at 300.
    if (point.y > current.screenBot && point.y < current.screenTop) {
        Park();
    } else {
        const float y = point.y < current.screenTop ? current.screenBot : current.screenTop;
        indicator->Object().SetPosition({KeepClear(*current.camera, point.x, y), y, 0});
    }
}

float WorldInteractableActorIndicatorUI::KeepClear(const Engine::Camera& camera, float x, float y) {
    // Every indicator takes them anew in the same frame, on which one survey of the screen serves them all; and at once
    // when the camera moves, which carries the hangar's buttons with it.
    const double period = std::floor(Engine::Time::Now() / TappableAreasLast);
    const Engine::Vec3 seenFrom = camera.Object().Position();
    if (std::exchange(tappableAreasPeriod, period) != period ||
        std::exchange(tappableAreasSeenFrom, seenFrom) != seenFrom) {
        // Other indicators move aside as well, and would push this one about.
        tappableAreas = ClearSpot::TappableAreas([](const Engine::SceneObject& object) {
            return object.Get<WorldInteractableActorIndicatorUI>() != nullptr;
        });
    }
    const Engine::Rect extents = indicator->LocalRect();
    const Engine::Vec2 scale(indicator->Object().WorldScale());
    const Engine::Vec2 where{x, y};
    const Engine::Rect box{where + extents.min * scale, where + extents.max * scale};
    // Where no place is clear, the indicator keeps the x it wanted and overlaps.
    return ClearSpot::NearestClearX(box, tappableAreas, 0, static_cast<float>(Engine::Screen::Width())).value_or(x);
}

// Moved far off to the left rather than deactivated, so the routine can bring it back by position
// alone.
void WorldInteractableActorIndicatorUI::Park() {
    indicator->Object().SetPosition({-10000, 0, 0});
}
