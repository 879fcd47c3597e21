/*
 * Chooses cameras and converts points between world, viewport and screen. Active cameras enter a
 * live list, from which the static functions pick or sort by depth. The conversions share
 * UnitViewSize, the extent of the view at distance 1, and scale it by the distance in front of the
 * camera.
 */
#include "engine/render/Camera.h"

#include "engine/scene/LiveList.h"
#include "engine/system/Device.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_REGISTER(Camera);

Ref<Camera> Camera::Main() {
    Ref<Camera> found;
    Live<Camera>().ForEach([&found](Camera& camera) {
        if (camera.isMain && !found) {
            found = camera;
        }
    });
    return found;
}

std::vector<Ref<Camera>> Camera::AllByDepth() {
    std::vector<Ref<Camera>> all;
    Live<Camera>().ForEach([&all](Camera& camera) {
        // upper_bound puts a camera behind those of equal depth, so ties keep the order of the
        // live list: depths 0, 1, 0 come out as first, third, second.
        all.insert(std::ranges::upper_bound(all, camera.depth, {}, [](Ref<Camera> other) { return other->depth; }),
                   camera);
    });
    return all;
}

std::vector<Ref<Camera>> Camera::AllThatShow() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : AllByDepth()) {
        // This test precedes the one for the sky, since a camera that sees no layer must not wipe
        // out those before it.
        if (camera->CullingMask() == LayerMask{}) {
            continue;
        }
        if (camera->DrawsSky()) {
            cameras.clear();
        }
        cameras.push_back(camera);
    }
    return cameras;
}

Ref<Camera> Camera::LastToSee(Layer layer) {
    Camera* last = nullptr;
    Live<Camera>().ForEach([&](Camera& camera) {
        // With >= a tie goes to the later camera, in agreement with AllByDepth.
        if (camera.Sees(layer) && (!last || camera.depth >= last->depth)) {
            last = &camera;
        }
    });
    return last;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("near", nearPlane);
    fields.Optional("far", farPlane);
    fields.Optional("depth", depth);
    fields.Optional("layers", layers);
    fields.Optional("main", isMain);
    fields.Optional("clear", drawsSky);
    fields.Optional("fog", seesFog);
    atmosphere.Describe(fields);
    fields.Animated("fieldOfView", this, &Camera::SetFieldOfView);
}

void Camera::OnActivate() {
    Live<Camera>().Add(*this);
}

void Camera::OnDeactivate() {
    Live<Camera>().Remove(*this);
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

const Atmosphere& Camera::CurrentAtmosphere() const {
    const Atmosphere* lent = Environment::Find(layers);
    return lent ? *lent : atmosphere;
}

Mat4 Camera::ViewMatrix() const {
    // The translation is applied to a point first and the inverse rotation second. The object's
    // scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vec2 Camera::UnitViewSize() const {
    return Vec2(Aspect(), 1) * 2.0f * std::tan(glm::radians(fieldOfView / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    // A point level with the camera has no projection, so x and y become 0 instead of a division
    // by zero. At 90 degrees and aspect 1, a point 1 to the right and 2 ahead lands at x = 1 / (2
    // * 2) + 0.5 = 0.75.
    return {seen.z == 0 ? Vec2(0) : Vec2(seen) / (UnitViewSize() * seen.z) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return Object().Position() + Object().Rotation() * Vec3((Vec2(point) - 0.5f) * UnitViewSize() * point.z, point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 direction((point / Vec2(Screen::Size()) - 0.5f) * UnitViewSize(), 1);
    // The unit length makes distances along the ray world distances. It starts at the camera
    // itself, not at the near plane.
    return {Object().Position(), glm::normalize(Object().Rotation() * direction)};
}

} // namespace Engine
