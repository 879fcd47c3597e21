/*
 * Takes the main camera and the offset from it once, on creation, and from then on works from
 * those two in Tick. A later change of main camera is not picked up, and without one at creation
 * the object stays as it is.
 */
#include "engine/render/Camera.h"

namespace {

/// Keeps its object facing the main camera, and if asked at the same distance from it.
class LookAtAndFollowCam final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields.Optional("lookAt", lookAt);
        fields.Optional("followPosition", followPosition);
        fields.Optional("freezeX", isFrozen.x);
        fields.Optional("freezeY", isFrozen.y);
        fields.Optional("freezeZ", isFrozen.z);
        fields.Optional("followSharpness", followSharpness);
    }

    void OnCreate() override {
        if (const auto camera = Engine::Camera::Main()) {
            cam = camera->Object();
            followOffset = Object().Position() - cam->Position();
        }
    }

    void Tick() override {
        if (!cam) {
            return;
        }
        if (followPosition) {
            const Engine::Vec3 position = Object().Position();
            // The mix takes the object's own coordinate on a frozen axis, so the step along that
            // axis is zero. The rest head for the camera plus the first offset, at sharpness 5 and
            // 60 frames a second by about 0.083 of the remaining way a frame.
            const Engine::Vec3 target = glm::mix(cam->Position() + followOffset, position, isFrozen);
            Object().SetPosition(Engine::LerpUnclamped(position, target, followSharpness * Engine::Time::Delta()));
        }
        // Turning comes after the move, so that the object faces the camera from its new place.
        if (lookAt) {
            Object().LookAt(cam->Position());
        }
    }

    bool lookAt = true;
    bool followPosition = false;
    glm::bvec3 isFrozen{false};
    float followSharpness = 5;

    Engine::Ref<Engine::SceneObject> cam;
    Engine::Vec3 followOffset{0};
};

} // namespace

ENGINE_REGISTER(LookAtAndFollowCam);
