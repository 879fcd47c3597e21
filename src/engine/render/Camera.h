#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Environment.h"

namespace Engine {

/// A perspective view along its object's +z. Screen points are pixels and viewport points fractions, both from the
/// lower left corner, with the distance in front of the camera as z.
class Camera final : public Component {
public:
    /// The first active camera that is marked as the main one, if any.
    static Ref<Camera> Main();
    /// The active cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> AllByDepth();
    /// Those of them whose pictures reach the screen: a camera that draws its sky hides all before it.
    static std::vector<Ref<Camera>> AllThatShow();
    /// The last to draw of those that see a layer, if any.
    static Ref<Camera> LastToSee(Layer layer);

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    /// A camera that sees no layer draws nothing, not even its sky.
    LayerMask CullingMask() const { return layers; }
    void SetCullingMask(LayerMask mask) { layers = mask; }
    bool Sees(Layer layer) const { return layers.Contains(layer); }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    float Aspect() const;

    bool DrawsSky() const { return drawsSky; }
    bool SeesFog() const { return seesFog; }
    /// That of an environment that it sees, or else its own.
    const Atmosphere& CurrentAtmosphere() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// The size of the view one unit in front of the camera.
    Vec2 UnitViewSize() const;

    float fieldOfView = 45;
    float nearPlane = 0.5f;
    float farPlane = 2000;
    float depth = 0;
    LayerMask layers = LayerMask::All();
    bool isMain = false;
    bool drawsSky = true;
    bool seesFog = true;
    Atmosphere atmosphere;
};

} // namespace Engine
