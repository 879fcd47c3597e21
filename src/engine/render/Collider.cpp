/*
 * Finds the nearest collider along a ray and tells trigger colliders what enters and leaves them.
 * Both jobs walk the live list of active colliders. Rays are tested exactly in each collider's
 * local space, whereas triggers compare world boxes along the axes, so a rotated shape can overlap
 * before it touches.
 */
#include "engine/render/Collider.h"

#include "engine/scene/LiveList.h"

namespace Engine {

ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);

std::optional<Collider::Hit> Collider::Raycast(const Ray& ray, LayerMask layers) {
    std::optional<Hit> nearest;
    Live<Collider>().ForEach([&](Collider& collider) {
        const Mat4& matrix = collider.Object().WorldMatrix();
        // A matrix with determinant 0, as from a zero scale, has no inverse to bring the ray into
        // local space.
        if (collider.isTrigger || !layers.Contains(collider.Object().GetLayer()) || glm::determinant(matrix) == 0) {
            return;
        }
        const Mat4 toLocal = glm::inverse(matrix);
        // The local direction is not normalised, so distances stay in world units: at scale 2, a
        // face 4 units away is 2 local units away at a pace of 0.5, which again gives 4.
        const std::optional<float> distance =
            collider.Intersect({Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))});
        // A negative distance means that the shape lies behind the origin or encloses it, and
        // neither is a hit.
        if (distance && *distance >= 0 && (!nearest || *distance < nearest->distance)) {
            nearest = Hit{collider, *distance};
        }
    });
    return nearest;
}

void Collider::UpdateTriggers() {
    Live<Collider>().ForEach([](Collider& collider) {
        if (collider.isTrigger) {
            Guard("a trigger collider", [&collider] { collider.UpdateOverlaps(); });
        }
    });
}

void Collider::UpdateOverlaps() {
    const Ref<TriggerHandler> handler = Get<TriggerHandler>();
    if (!handler) {
        return;
    }
    const Bounds bounds = WorldBounds();
    const auto isInside = [&bounds](const Collider* other) {
        return other && !other->isTrigger && other->IsActiveAndEnabled() && other->WorldBounds().Intersects(bounds);
    };
    // Leavers are off the list before the first OnTriggerExit, and exits are reported ahead of
    // entries.
    for (auto leavers = std::erase_if(overlapping, std::not_fn(isInside)); leavers > 0; --leavers) {
        handler->OnTriggerExit();
    }
    Live<Collider>().ForEach([&](Collider& other) {
        if (isInside(&other) && std::ranges::find(overlapping, &other, &Ref<Collider>::Get) == overlapping.end()) {
            overlapping.emplace_back(other);
            handler->OnTriggerEnter();
        }
    });
}

void Collider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("trigger", isTrigger);
}

void Collider::OnActivate() {
    Live<Collider>().Add(*this);
}

void Collider::OnDeactivate() {
    Live<Collider>().Remove(*this);
    // No OnTriggerExit is sent; what is still inside after a reactivation enters anew.
    overlapping.clear();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Bounds bounds = LocalBounds();
    // An axis along which the ray does not move divides by zero; between the two faces this gives
    // minus and plus infinity, which leaves the other axes to decide.
    const Vec3 toMin = (bounds.min - ray.origin) / ray.direction;
    const Vec3 toMax = (bounds.max - ray.origin) / ray.direction;
    const Vec3 entries = glm::min(toMin, toMax);
    const Vec3 exits = glm::max(toMin, toMax);
    const float entry = std::max({entries.x, entries.y, entries.z});
    return entry <= std::min({exits.x, exits.y, exits.z}) ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const float squaredPace = glm::dot(ray.direction, ray.direction);
    const float closest = glm::dot(center - ray.origin, ray.direction) / squaredPace;
    const Vec3 miss = ray.At(closest) - center;
    const float squaredHalfChord = radius * radius - glm::dot(miss, miss);
    // Dividing by the squared pace turns the half chord from a length into a ray distance.
    return squaredHalfChord >= 0 ? std::optional(closest - std::sqrt(squaredHalfChord / squaredPace)) : std::nullopt;
}

} // namespace Engine
