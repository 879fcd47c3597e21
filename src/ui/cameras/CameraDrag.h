#pragma once

#include "engine/input/Input.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/cameras/CameraBounds.h"

namespace Engine {
class Camera;
}

/// Moves the camera on its object with the player's finger. After a release the camera glides on, or springs back when
/// it was pulled out of the safe area. Disable the component to hold the camera still.
class CameraDrag : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera() const;
    Engine::Ref<CameraBoundsManager> Bounds() const { return bounds; }
    void SetBounds(Engine::Ref<CameraBoundsManager> newBounds);

    /// A touch that begins on one of these layers starts no drag.
    Engine::LayerMask BlockingLayer() const { return blockingLayer; }
    void SetBlockingLayer(Engine::LayerMask mask) { blockingLayer = mask; }

    /// Jumps to the nearest place in the safe area.
    void SetPosition(Engine::Vec3 position);
    void MoveToTop() { SetPosition(bounds->SafeArea().Max()); }
    void MoveToMiddle() { SetPosition(bounds->SafeArea().Center()); }
    void MoveToBot() { SetPosition(bounds->SafeArea().Min()); }

    /// Glides to the nearest place in the safe area, with dragging off on the way. An inactive camera jumps.
    void AnimateToPosition(Engine::Vec3 position, bool enableDragOnEnd = true, float duration = 0.3f);
    Engine::Routine AnimateToPositionRoutine(Engine::Vec3 targetPosition, bool enableDragOnEnd, float duration);
    /// Dragging stays off.
    void StopAnimating() { animateCameraCoroutine.Stop(); }
    /// Whether the player's finger is moving the camera now.
    bool IsDragging() const { return dragging; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;

    virtual void SetCameraBlockingLayer();
    virtual void OnPress();
    virtual void OnRelease();
    virtual void Inertia();
    virtual void MoveTorwardsSafeArea();

    bool IsTouchOverBlockingUI() const;

    /// In world units a second.
    Engine::Vec2 releaseVelocity{0};

private:
    Engine::Vec2 Sensitivity() const;
    Engine::Vec3 OnDraggedAxes(Engine::Vec3 position) const;
    void FollowPointer();

    float friction = 0.9f;
    float returnToSafeAreaTime = 0.4f;
    float sensitivityModifier = 5.2f;
    Engine::Ref<CameraBoundsManager> bounds;
    bool verticalDrag = false;
    bool horizontalDrag = false;

    Engine::LayerMask blockingLayer;
    Engine::Touch touch;
    bool dragging = false;
    Engine::Vec2 clickOrigin{0};
    Engine::Vec3 basePos{0};
    Engine::Vec3 lastDragPosition{0};
    UniqueCoroutine animateCameraCoroutine{*this};
};
