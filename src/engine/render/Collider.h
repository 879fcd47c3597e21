#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// For a component beside a trigger collider: hears of the other colliders whose bounds come into the trigger's.
class TriggerHandler {
public:
    virtual void OnTriggerEnter() = 0;
    virtual void OnTriggerExit() = 0;

protected:
    ~TriggerHandler() = default;
};

/// A volume that rays, and so touches, can hit while it is active and enabled.
class Collider : public Component {
public:
    struct Hit {
        Ref<Collider> collider;
        float distance = 0;
    };

    /// The nearest collider along a ray. Triggers are never hit.
    static std::optional<Hit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All());
    /// The frame loop calls it.
    static void UpdateTriggers();

    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }

protected:
    void Describe(Fields& fields) override;

    Vec3 center{0};

private:
    virtual Bounds LocalBounds() const = 0;
    /// The ray is in the object's space, and its direction is not of unit length.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateOverlaps();

    bool isTrigger = false;
    std::vector<Ref<Collider>> overlapping;
};

class BoxCollider final : public Collider {
private:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return {center - size * 0.5f, center + size * 0.5f}; }
    std::optional<float> Intersect(const Ray& ray) const override;

    Vec3 size{1};
};

class SphereCollider final : public Collider {
private:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return {center - radius, center + radius}; }
    std::optional<float> Intersect(const Ray& ray) const override;

    float radius = 0.5f;
};

} // namespace Engine
