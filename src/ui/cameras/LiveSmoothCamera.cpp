/*
 * While run is set, eases position, field of view and optionally rotation towards one of two
 * target objects that it makes itself on creation. The easing is spread over the frames: Tick
 * takes one step from wherever the camera stands, and the two velocities carry the motion over to
 * the next step. Switching the target midway therefore bends the path instead of restarting it.
 */
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "ui/effects/DrawGizmo.h"

namespace {

/// Glides the camera on its object to one of two points, for filming trailers.
class LiveSmoothCamera final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields.Optional("run", run);
        fields.Optional("enableRotation", enableRotation);
        fields.Optional("aToB", aToB);
        fields.Optional("fovA", fovA);
        fields.Optional("fovB", fovB);
        fields.Optional("smoothTime", smoothTime);
        fields.Optional("maxSpeed", maxSpeed);
        fields.Optional("rotationSpeed", rotationSpeed);
    }

    void OnCreate() override {
        camera = Get<Engine::Camera>();
        if (!camera) {
            Engine::Log::Error("THE SCRIPT MUST BE ATTACHED TO A CAMERA IN ORDER TO WORK");
            return;
        }
        // Both targets start at the camera's own position, so it does not travel until one of them
        // is moved. Their rotation is not copied from the camera.
        targetPointA = CreateTarget("_CAMERA_TARGET_A");
        targetPointB = CreateTarget("_CAMERA_TARGET_B");
        // This applies to the whole application, even while run is false.
        Engine::Application::SetTargetFrameRate(120);
    }

    Engine::Ref<Engine::SceneObject> CreateTarget(std::string name) const {
        const auto target = Engine::SceneObject::Create(std::move(name));
        target->SetPosition(Object().Position());
        target->Add<DrawGizmo>();
        return target;
    }

    void Tick() override {
        if (!run || !camera || !targetPointA || !targetPointB) {
            return;
        }
        // True picks target A together with fovA, false picks B with fovB.
        const Engine::SceneObject& target = aToB ? *targetPointA : *targetPointB;
        Object().SetPosition(
            Engine::SmoothDamp(Object().Position(), target.Position(), velocity, smoothTime, maxSpeed));
        camera->SetFieldOfView(
            Engine::SmoothDamp(camera->FieldOfView(), aToB ? fovA : fovB, fovVelocity, smoothTime, maxSpeed));
        if (enableRotation) {
            // The share grows with the running time: 100 s in, at 60 frames a second and speed 5,
            // it is 100 / 60 * 5 / 1000, about 0.008 of the remaining turn a frame.
            const float factor = static_cast<float>(Engine::Time::Now()) * Engine::Time::Delta() * rotationSpeed / 1000;
            Object().SetRotation(
                glm::normalize(glm::lerp(Object().Rotation(), target.Rotation(), Engine::Clamp01(factor))));
        }
    }

    bool run = false;
    bool enableRotation = true;
    bool aToB = true;
    float fovA = 45;
    float fovB = 45;
    float smoothTime = 1;
    float maxSpeed = 10;
    float rotationSpeed = 5;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::SceneObject> targetPointA;
    Engine::Ref<Engine::SceneObject> targetPointB;
    Engine::Vec3 velocity{0};
    float fovVelocity = 0;
};

} // namespace

ENGINE_REGISTER(LiveSmoothCamera);
