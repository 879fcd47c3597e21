#pragma once

#include "foundation/pools/ObjectPool.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/world/INotifiableActor.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

/// A portrait at the top or bottom edge of the view, which points at a visitor that is out of sight. It moves aside
/// rather than lie over another thing that takes a tap.
class WorldInteractableActorIndicatorUI final : public PoolableObject {
public:
    /// The view lies between the HUD's header and footer, unless other heights are given in screen pixels.
    void Setup(std::function<void()> onClick, Engine::Ref<INotifiableActor> actor, const Engine::Sprite* sprite,
               Engine::Ref<Engine::Camera> camera, std::optional<float> customScreenTop = std::nullopt,
               std::optional<float> customScreenBot = std::nullopt);

    void OnSpawn() override { Park(); }
    void OnDespawn() override;

private:
    struct Assignment {
        std::function<void()> onClick;
        Engine::Ref<INotifiableActor> target;
        Engine::Ref<Engine::Camera> camera;
        float screenTop;
        float screenBot;
    };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;

    void HandleClick();
    Engine::Routine MoveIndicatorRoutine(Assignment current);
    void PointAt(const Assignment& current);
    /// The x nearest to the given one at which the indicator, at that height, covers nothing else that takes a tap.
    float KeepClear(const Engine::Camera& camera, float x, float y);
    void Park();

    Engine::Ref<Engine::RectTransform> indicator;
    Engine::Ref<Engine::SceneObject> lowerTail;
    Engine::Ref<Engine::SceneObject> upperTail;
    Engine::Ref<Engine::Image> portrait;

    std::optional<Assignment> assignment;
    /// Taken anew a few times a second, as the visitors move, and whenever the camera does.
    std::vector<Engine::Rect> tappableAreas;
    double tappableAreasPeriod = -1;
    Engine::Vec3 tappableAreasSeenFrom{0};
    UniqueCoroutine moveRoutine{*this};
};
