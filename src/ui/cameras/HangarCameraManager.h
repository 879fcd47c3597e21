#pragma once

#include "ui/cameras/CameraDrag.h"
#include "ui/cameras/FramingPriority.h"

class LaunchController;

/// Moves its camera once on a tall screen.
class AspectRatioCameraOffset final : public Engine::Component {
public:
    bool IsUltraWide() const;
    /// Whether the hangar's safe area narrows as on a tall screen: also on a screen wider than the design's shape,
    /// whose view and HUD are as tall as that shape's, so that it keeps the same margins above and below the tower.
    bool NarrowsSafeArea() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    float triggerAspect = 1.8f;
    Engine::Vec3 camPosOffset{0};
};

/// The hangar's drag. A tall screen shows more of the tower, so there it narrows each mission's safe area, and so does
/// a screen wider than the design's shape when the design's own shape counts as tall.
///
/// A level's markers frame its tower for the HUD as it lies on a screen of the design's shape: the header above, the
/// tab bar's room below. Where the HUD covers more or less of the view, through the screen's shape, a notch or a
/// resize, the drag reaches that much further or less far at each end, so that the lowest and the highest work areas
/// can always be brought out from under it. It follows the HUD from frame to frame.
class HangarCameraDrag final : public CameraDrag {
public:
    /// How far a thing in the open keeps from the HUD, in design pixels, so that a button that swells as it is pressed,
    /// or the launch button's pulse, still leaves it clear.
    static constexpr float OpenMargin = 16;

    void AdaptToAspectRatio();
    /// Fits the bounds to what the HUD covers now. A camera that rests at an end of the safe area stays at that end,
    /// and one that rests where `ShowFromBelow` put it shows that point anew.
    void FitToHud();
    /// Jumps as low as it can with the point still well below the header, or the launch button below it, so that the
    /// ground stays in view as long as the point allows. Given a point of the ground, it rises no further than keeps
    /// that point well above the tab bar: the ground comes first, and the point may then be a drag away. It comes to
    /// rest at the nearest height where each of `needs` is whole in the open, as far as the screen has room, and where
    /// nothing of the hangar that takes a touch shows in part. The mission's own framing (`isWork`) is framed anew by
    /// the mission when the HUD changes, as when the rocket comes to be ready. Where the screen cannot have both, the
    /// priority says whether the needs or the rest come first.
    void ShowFromBelow(Engine::Vec3 point, std::optional<Engine::Vec3> ground = std::nullopt,
                       std::vector<Engine::Ref<Engine::SceneObject>> needs = {}, bool isWork = false,
                       FramingPriority priority = FramingPriority::Needs);
    /// Glides as little as it must for the point to stand well clear of the header, the launch button and the tab bar,
    /// and then for the thing needed there to be whole in the open with nothing of the hangar that takes a touch
    /// showing in part. A camera that is held still, or that glides already, is left where it is going.
    void BringIntoView(Engine::Vec3 point, const Engine::Ref<Engine::SceneObject>& need = nullptr);
    /// Turns the jump just made into a glide from where the camera stood before it. Dragging is on once it arrives.
    void GlideFrom(Engine::Vec3 start);

    class Spot;

private:
    void OnStart() override;

    /// What of the hangar takes a touch: the world's tappable things and the buttons over it.
    std::vector<std::unique_ptr<Spot>> Spots() const;
    /// The camera's height in its safe area nearest the preferred one at which the needs are whole in the open, as
    /// many as can be, and at which each thing of the hangar that takes a touch is whole in the open or wholly out of
    /// view, as many as can be: the priority says which of the two counts first.
    float SettledHeight(float preferred, std::span<const Engine::Ref<Engine::SceneObject>> needs,
                        FramingPriority priority = FramingPriority::Needs) const;
    /// The world height, at the tower's depth, of a part of the screen's height.
    float WorldHeightOf(float screenShare) const;
    /// How far the camera must rise for the point to be seen at that share of the screen's height; below zero, how
    /// far it must sink.
    float RiseToSee(Engine::Vec3 point, float screenShare) const;
    void KeepAtItsEnd(const CameraBounds& before);

    Engine::Ref<CameraBoundsManager> fittedBounds;
    /// The point last shown from below with the ground that it kept, and the height at which the camera showed it in
    /// which level.
    struct Shown {
        Engine::Vec3 point;
        std::optional<Engine::Vec3> ground;
        std::vector<Engine::Ref<Engine::SceneObject>> needs;
        bool isWork = false;
        FramingPriority priority = FramingPriority::Needs;
        float height;
        Engine::Ref<CameraBoundsManager> bounds;
    };
    std::optional<Shown> shownFromBelow;
};

/// The root of the hangar's camera, through which features reach it.
class HangarCameraManager final : public Engine::Component {
public:
    /// The camera of the hangar on screen, or null.
    static Engine::Ref<HangarCameraManager> Current();

    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    Engine::Ref<HangarCameraDrag> CameraDrag() const { return cameraDrag; }
    Engine::Ref<::AspectRatioCameraOffset> AspectRatioCameraOffset() const { return aspectRatioCameraOffset; }
    Engine::Ref<::LaunchController> LaunchController() const { return launchController; }

    /// While false, the hangar is neither drawn nor dragged; for screens that cover it.
    bool RocketUICameraEnabled() const;
    void SetRocketUICameraEnabled(bool enabled);
    /// Undoes what a launch did to the camera.
    void ResetInitialPosition();

private:
    void OnCreate() override;
    void LateTick() override;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<HangarCameraDrag> cameraDrag;
    Engine::Ref<::AspectRatioCameraOffset> aspectRatioCameraOffset;
    Engine::Ref<::LaunchController> launchController;
    Engine::LayerMask cameraInitialCullingMask;
};
