#pragma once

#include "engine/scene/Component.h"

/// An area that a camera is kept in: a box, or the circle around it, at one depth.
class CameraBounds {
public:
    void SetMinMax(Engine::Vec2 newMin, Engine::Vec2 newMax, float z);

    Engine::Vec3 Min() const { return min; }
    Engine::Vec3 Max() const { return max; }
    Engine::Vec3 Center() const { return (min + max) * 0.5f; }
    float Radius() const { return std::max(max.x - min.x, max.y - min.y) * 0.5f; }
    float Z() const { return min.z; }
    bool IsCircle() const { return isCircle; }
    void SetIsCircle(bool circle) { isCircle = circle; }

    /// Depth plays no part.
    bool Contains(Engine::Vec3 position) const;
    /// The nearest point of the area, at the area's depth.
    Engine::Vec3 Clamp(Engine::Vec3 position) const;
    std::string ToString() const;

private:
    Engine::Vec3 min{0};
    Engine::Vec3 max{0};
    bool isCircle = false;
};

/// Builds a camera's two areas from markers in the level: the safe area, where it rests, and the wider clamp area, into
/// which a finger may pull it. Without clamp markers the two are the same.
class CameraBoundsManager final : public Engine::Component {
public:
    const CameraBounds& SafeArea() const { return safeArea; }
    const CameraBounds& ClampArea() const { return clampArea; }

    Engine::Ref<Engine::SceneObject> SafeTop() const { return safeTop; }
    Engine::Ref<Engine::SceneObject> SafeBottom() const { return safeBottom; }
    Engine::Ref<Engine::SceneObject> ClampTop() const { return clampTop; }
    Engine::Ref<Engine::SceneObject> ClampBottom() const { return clampBottom; }
    void SetSafeTop(Engine::Ref<Engine::SceneObject> marker) { SetMarker(safeTop, marker); }
    void SetSafeBottom(Engine::Ref<Engine::SceneObject> marker) { SetMarker(safeBottom, marker); }
    void SetClampTop(Engine::Ref<Engine::SceneObject> marker) { SetMarker(clampTop, marker); }
    void SetClampBottom(Engine::Ref<Engine::SceneObject> marker) { SetMarker(clampBottom, marker); }

    /// The camera's depth.
    float Z() const { return z; }
    void SetZ(float depth) { z = depth; }
    void Setup(float depth);
    /// Reads the markers again; call it after moving one. Both safe markers must be set.
    void RefreshBounds();

    /// How much further than their markers both areas reach, downwards at the bottom and upwards at the top, for a
    /// camera whose view is partly covered; a negative value pulls that end in. No area ends below its start: one that
    /// would is the single height of its bottom. Refreshes the areas.
    void SetOutsets(float bottom, float top);
    float BottomOutset() const { return bottomOutset; }
    float TopOutset() const { return topOutset; }

private:
    void Describe(Engine::Fields& fields) override;
    void SetMarker(Engine::Ref<Engine::SceneObject>& slot, Engine::Ref<Engine::SceneObject> marker);

    Engine::Ref<Engine::SceneObject> safeTop;
    Engine::Ref<Engine::SceneObject> safeBottom;
    Engine::Ref<Engine::SceneObject> clampTop;
    Engine::Ref<Engine::SceneObject> clampBottom;
    bool useCircularBounds = false;

    float z = 0;
    float bottomOutset = 0;
    float topOutset = 0;
    CameraBounds safeArea;
    CameraBounds clampArea;
};
