#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CanvasGroup;
class RectTransform;
} // namespace Engine
class WorldAnchorManager;

/// Keeps an element of an overlay canvas over a point of the world, and parks it while that point is off screen.
/// Unless it is given a camera, it uses the hangar's. An element with a canvas group fades out as it passes under the
/// HUD, the header, the launch button below it and the tab bar, and is gone before its middle is; at the header it may
/// first slide down a little to stay in view. One that takes no tap and
/// keeps clear of the buttons slides sideways off those that would lie over it, and fades out where none leaves it
/// room.
class WorldAnchor final : public Engine::Component {
public:
    /// Raised with true on leaving the screen and with false on coming back.
    Engine::Event<bool> OnOutOfScreenBounds;

    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    void SetCamera(Engine::Ref<Engine::Camera> newCamera) { camera = newCamera; }
    /// In world units.
    Engine::Vec3 Offset() const { return offset; }
    void SetOffset(Engine::Vec3 newOffset) { offset = newOffset; }

    /// Whether the pivot is followed as it moves, rather than read once.
    bool IsDynamicPivot() const { return isDynamicPivot; }
    void SetIsDynamicPivot(bool dynamic);
    Engine::Vec3 DynamicPivotPosition() const { return pivot->Position() + offset; }

    /// Without a pivot the element has no purpose, so both of these can destroy it.
    void SetPivot(Engine::Ref<Engine::SceneObject> newPivot);
    void RemovePivot();
    void FollowPivot();
    /// Where the element would show, and how opaque it would be, with its pivot seen at that screen point: nothing
    /// where it would be parked off the screen. The point is where the camera would see the pivot, not where it does.
    std::optional<std::pair<Engine::Rect, float>> SeenWithPivotAt(Engine::Vec2 point) const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { Setup(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override { FollowPivot(); }

    void Setup();
    /// Returns the point, lowered as far as the element gives way to the header.
    Engine::Vec2 GiveWayToHud(Engine::Vec2 point);
    /// The point lowered as far as the element slides to stay clear of the header, and the element's opacity there.
    std::pair<Engine::Vec2, float> GivingWayToHud(Engine::Vec2 point) const;
    Engine::Vec2 KeepClearOfButtons(Engine::Vec2 point);
    bool IsOutOfBounds(Engine::Vec2 point) const;

    Engine::Ref<Engine::SceneObject> pivot;
    Engine::Vec3 offset{0};
    bool verticalCull = true;
    bool horizontalCull = false;
    bool isDynamicPivot = false;
    /// In design units.
    float headerSlide = 0;
    bool keepClear = false;
    /// The clear place last found for the element standing at `point`.
    struct ClearPlace {
        Engine::Vec2 point{-1};
        double takenAt = 0;
        std::optional<float> x;
    } clearOf;

    Engine::Ref<WorldAnchorManager> manager;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Vec3 staticPivotPosition{0};
    bool wasOutOfBounds = false;
};
