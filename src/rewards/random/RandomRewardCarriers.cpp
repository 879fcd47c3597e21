#include "rewards/random/RandomRewardCarriers.h"

#include "app/GameSession.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Device.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Collections.h"
#include "foundation/Mathfx.h"
#include "missions/MissionBuilder.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "services/remote/RemoteSettings.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/effects/AnimatorExtensions.h"
#include "ui/hud/PersistentUI.h"
#include "ui/world/ClearSpot.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseMap.h"
#include "universe/screens/UniverseUI.h"

ENGINE_REGISTER(RandomRewardCrane);
ENGINE_REGISTER(RandomRewardUFO);

namespace {

/// Each way takes a little more than half of the visit, so that the crane never stands waiting off the screen.
constexpr float ShareOfVisitEachWay = 0.55f;
constexpr float DepartureTime = 1;
constexpr float BrakeRate = 2;

Engine::Vec3 Ease(Engine::Vec3 from, Engine::Vec3 to, float factor) {
    return Mathfx::Hermite(from, to, factor);
}

void LogPlanets(Engine::Ref<Galaxy> galaxy) {
    if (galaxy) {
        std::vector<std::string> planets;
        std::ranges::transform(galaxy->Planets(), std::back_inserter(planets), &Planet::ToString);
        Engine::Log::Info("{}", fmt::join(planets, ", "));
    }
}

} // namespace

void RandomRewardCrane::Describe(Engine::Fields& fields) {
    RandomRewardActorInstance::Describe(fields);
    fields("laikaSticker", laikaSticker);
}

void RandomRewardCrane::Setup(WorldInteractableActor& newActor) {
    RandomRewardActorInstance::Setup(newActor);
    Reposition();
    PlaySound(&SoundEffectsManager::CraneStart);
    laikaSticker->SetActive(InstantBoostManager::Current().IsActive());
}

void RandomRewardCrane::Reposition() {
    MissionBuilder& builder = ActiveHangar::Builder();
    const auto floors = std::ranges::count(builder.EngineerWorkAreas(), false, &BaseWorkArea::IsPayload);
    Engine::Vec3 lane = builder.TowerTop()->Position();
    lane.y = builder.GetFloorHeight(static_cast<int>(floors));

    const Engine::Camera& camera = *HangarCameraManager::Current()->Camera();
    const Engine::Vec3 seen = camera.WorldToViewportPoint(lane);
    const float rightEdge = camera.ViewportToWorldPoint({1, seen.y, seen.z}).x;

    const auto renderers = GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive);
    Engine::Bounds whole;
    for (const auto& renderer : renderers) {
        whole.Encapsulate(renderer->WorldBounds());
    }
    const float loadHalfWidth = renderers.at(0)->WorldBounds().Extents().x;
    // The present on its pallet, without the cable.
    const Engine::Bounds load = Get<Engine::Collider>()->WorldBounds();
    const Engine::Vec3 loadOffset = load.Center() - Object().Position();

    // It comes in from the right edge, beside which it rests, and at the height at which it rests, so that its load
    // passes over nothing on the way.
    const Engine::Vec3 rest = ClearOfTaps({rightEdge - loadHalfWidth, lane.y, lane.z}, load.Extents(), loadOffset);
    originPosition = {rightEdge + 1.1f * whole.Size().x, rest.y, rest.z};
    Object().SetPosition(originPosition);
    moveRoutine.Start(Travel(rest));
}

Engine::Vec3 RandomRewardCrane::ClearOfTaps(Engine::Vec3 rest, Engine::Vec3 loadExtents,
                                            Engine::Vec3 loadOffset) const {
    const Engine::Camera& camera = *HangarCameraManager::Current()->Camera();
    const Engine::Vec3 middle = rest + loadOffset;
    // As a touch finds it, at the depth of its middle, with a little room around it.
    constexpr float Margin = 4;
    const Engine::Vec2 corner = camera.WorldToScreenPoint({Engine::Vec2(middle - loadExtents), middle.z});
    const Engine::Vec2 opposite = camera.WorldToScreenPoint({Engine::Vec2(middle + loadExtents), middle.z});
    const Engine::Rect box{glm::min(corner, opposite) - Margin, glm::max(corner, opposite) + Margin};

    std::vector<Engine::Rect> areas = ClearSpot::TappableAreas([this](const Engine::SceneObject& object) {
        return &object == &Object() || object.Get<WorldInteractableActorIndicatorUI>() != nullptr;
    });
    // Between the HUD's header, with the launch button below it while the rocket waits, and footer.
    float floor = 0;
    float ceiling = static_cast<float>(Engine::Screen::Height());
    if (const auto hud = GameSession::Current()->PersistentUI()) {
        floor = hud->Footer()->ScreenRect().max.y;
        ceiling = hud->Header()->ScreenRect().min.y;
        if (const auto launch = hud->LaunchButtonReach()) {
            ceiling = std::min(ceiling, launch->min.y);
        }
    }
    // On a shorter or a longer cable where the lane has no room: the nearest clear place wins, and one whose way in
    // from the right edge is clear as well before any other.
    const Engine::Vec2 screen(Engine::Screen::Size());
    const float step = box.Height() / 4;
    const auto distance = [&](Engine::Vec2 to) { return glm::length(to - box.Center()); };
    std::optional<Engine::Vec2> best;
    bool isBestWayClear = false;
    for (float bottom = floor; bottom + box.Height() <= ceiling; bottom += step) {
        const Engine::Vec2 shift{0, bottom - box.min.y};
        const Engine::Rect moved{box.min + shift, box.max + shift};
        const auto x = ClearSpot::NearestClearX(moved, areas, 0, screen.x);
        if (!x) {
            continue;
        }
        const Engine::Vec2 place{*x, moved.Center().y};
        const Engine::Rect way{{moved.min.x + *x - moved.Center().x, moved.min.y}, {screen.x, moved.max.y}};
        const bool isWayClear = std::ranges::none_of(
            areas, [&](const Engine::Rect& area) { return !area.Intersection(way).IsEmpty() && !area.IsEmpty(); });
        if (!best || (isWayClear && !isBestWayClear) ||
            (isWayClear == isBestWayClear && distance(place) < distance(*best))) {
            best = place;
            isBestWayClear = isWayClear;
        }
    }
    if (!best) {
        // Where every height has something to tap in the way, as beside a tall tower on a tall screen, the load still
        // keeps out from under the HUD, where a touch meant for it would find the HUD: it stays at the nearest height
        // between the two, and over the tower's buttons, which are drawn over it and keep their taps.
        const float bottom = std::max(floor, std::min(box.min.y, ceiling - box.Height()));
        best = Engine::Vec2{box.Center().x, box.Center().y + bottom - box.min.y};
    }
    const float depth = camera.WorldToViewportPoint(middle).z;
    return camera.ViewportToWorldPoint({*best / screen, depth}) - loadOffset;
}

Engine::Routine RandomRewardCrane::Travel(Engine::Vec3 destination) {
    const float duration = RemoteSettings::RandomRewards::InteractionDuration.Value() * ShareOfVisitEachWay;
    rest = destination;
    keptClearOfLaunch = false;
    co_await Tween(originPosition, rest, duration, Ease);
    co_await Tween(rest, originPosition, duration, Ease);
}

float RandomRewardCrane::DropToClearLaunchButton() {
    const auto hud = GameSession::Current() ? GameSession::Current()->PersistentUI() : nullptr;
    const auto launch = hud ? hud->LaunchButtonReach() : std::nullopt;
    const auto cameras = HangarCameraManager::Current();
    if (!launch || !cameras || keptClearOfLaunch) {
        return 0;
    }
    const Engine::Camera& camera = *cameras->Camera();
    const Engine::Bounds load = Get<Engine::Collider>()->WorldBounds();
    const Engine::Vec2 corner = camera.WorldToScreenPoint({Engine::Vec2(load.min), load.Center().z});
    const Engine::Vec2 opposite = camera.WorldToScreenPoint({Engine::Vec2(load.max), load.Center().z});
    if (Engine::Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Intersection(*launch).IsEmpty()) {
        return 0;
    }
    // A visit that began before the rocket was ready would lie under the launch button, which has come since.
    keptClearOfLaunch = true;
    const Engine::Vec3 offset = load.Center() - Object().Position();
    return ClearOfTaps(rest, load.Extents(), offset).y - rest.y;
}

Engine::Routine RandomRewardCrane::Tween(Engine::Vec3 from, Engine::Vec3 to, float duration,
                                         LerpFunction lerpFunction) {
    float brake = 0;
    for (float time = 0; time <= duration;) {
        const bool isHeld = Actor() && Actor()->InteractionInProgress();
        brake = Engine::MoveTowards(brake, isHeld ? 1 : 0, BrakeRate * Engine::Time::Delta());
        time += Engine::Time::Delta() * Mathfx::Hermite(1.0f, 0, brake);

        if (const float drop = DropToClearLaunchButton(); drop != 0) {
            for (Engine::Vec3* place : {&from, &to, &rest, &originPosition}) {
                place->y += drop;
            }
        }
        const float factor = Engine::Clamp01(time / duration);
        Object().SetPosition(lerpFunction ? lerpFunction(from, to, factor) : Engine::Lerp(from, to, factor));
        co_await Engine::NextFrame();
    }
}

void RandomRewardCrane::Leave(bool playerInteracted) {
    if (playerInteracted) {
        moveRoutine.Start(Depart());
    } else {
        Object().Destroy();
    }
}

Engine::Routine RandomRewardCrane::Depart() {
    co_await Tween(Object().Position(), originPosition, DepartureTime, Ease);
    Object().Destroy();
}

void RandomRewardUFO::Setup(WorldInteractableActor& newActor) {
    RandomRewardActorInstance::Setup(newActor);
    const UniverseMap& map = *GameSession::Current()->UniverseMap();
    try {
        if (map.UniverseUI()->IsCinematicActive()) {
            OnCinematicStart();
            return;
        }
        map.Galaxy()->OnCinematicStart.Add(this, &RandomRewardUFO::OnCinematicStart);
        MoveToNearestPlanet();
        PlaySound(&SoundEffectsManager::UFOStart);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to spawn ufo");
        LogPlanets(map.Galaxy());
        Engine::Log::Exception("RandomRewardUFO", error);
        Object().Destroy();
    }
}

void RandomRewardUFO::MoveToNearestPlanet() {
    const UniverseMap& map = *GameSession::Current()->UniverseMap();
    std::vector<Engine::Vec3> places;
    for (const auto& planet : map.Galaxy()->Planets()) {
        if (IsReached(planet->State())) {
            places.push_back(planet->UfoPivot()->Position());
        }
    }
    const Engine::Vec3 eye = map.Camera()->Object().Position();
    Object().SetPosition(
        EnumerableExtensions::MinBy(places, [eye](Engine::Vec3 place) { return glm::distance(place, eye); }));
}

void RandomRewardUFO::Leave(bool) {
    PlaySound(&SoundEffectsManager::Woosh);
    StartRoutine(Vanish());
}

Engine::Routine RandomRewardUFO::Vanish() {
    Engine::Animator& animator = *GetInChildren<Engine::Animator>();
    animator.Play("VanishAnim");
    co_await Engine::NextFrame();
    co_await Engine::Seconds(AnimatorExtensions::GetClipDuration(animator, 0));
    Object().Destroy();
}
