#include "drive/Seek.h"

#include "app/SpaceCenterSession.h"
#include "drive/Driver.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "ui/cameras/HangarCameraManager.h"

using namespace Engine;

namespace {

constexpr int MostDragsEachWay = 20;
/// In frames: how long a glide of the camera, during which it takes no drag, is waited for.
constexpr int LongestGlide = 3 * 60;

/// A point near the middle of the screen where a touch lands on the world, not on the interface.
Vec2 OpenGround() {
    const Vec2 screen(Screen::Size());
    const LayerMask interface = LayerMask::Of({"UI"});
    for (const float x : {0.2f, 0.1f, 0.35f, 0.65f, 0.8f, 0.9f}) {
        for (const float y : {0.5f, 0.4f, 0.6f}) {
            const Vec2 point = screen * Vec2(x, y);
            const auto object = EventSystem::ObjectAt(point);
            if (!object || !interface.Contains(object->GetLayer())) {
                return point;
            }
        }
    }
    throw DriveFailure("the interface covers the middle of the screen");
}

/// Plays while the camera glides on its own, as a finger would wait for it to rest before it drags.
void AwaitRest(Driver& driver) {
    const auto drag = SpaceCenterSession::Current()->CameraManager()->CameraDrag();
    for (int frame = 0; frame < LongestGlide && drag && !drag->IsActiveAndEnabled(); ++frame) {
        driver.Step();
    }
}

float CameraHeight() {
    return SpaceCenterSession::Current()->CameraManager()->Camera()->Object().Position().y;
}

} // namespace

void SeekInHangar(Driver& driver, std::string_view target) {
    if (!SpaceCenterSession::Current()) {
        throw DriveFailure("no hangar is on the screen");
    }
    AwaitRest(driver);
    // A finger that moves down lifts the camera, towards the top of the tower.
    for (const float direction : {-1.0f, 1.0f}) {
        for (int drag = 0; drag < MostDragsEachWay && !driver.TouchPoint(target); ++drag) {
            const float before = CameraHeight();
            const Vec2 from = OpenGround();
            driver.Drag(from, from + Vec2(0, direction * static_cast<float>(Screen::Height()) / 3), 0.4f);
            driver.Play(1);
            if (std::abs(CameraHeight() - before) < 0.01f) {
                break;
            }
        }
        if (driver.TouchPoint(target)) {
            return;
        }
    }
    throw DriveFailure("no drag of the hangar brings it into reach");
}
