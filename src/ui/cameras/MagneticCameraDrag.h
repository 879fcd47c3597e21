#pragma once

#include "engine/core/Curve.h"
#include "ui/adaptation/KestFingerScript.h"
#include "ui/cameras/CameraDrag.h"
#include "ui/cameras/ICameraMagnet.h"

namespace Engine {
class Scrollbar;
}

/// A drag that rests only on the magnets of the loaded scenes. A long drag or a vertical swipe takes it to the next
/// one.
class MagneticCameraDrag : public CameraDrag {
public:
    Engine::Event<ICameraMagnet&> OnTargetMagnetChange;

    int MagnetsCount() const { return static_cast<int>(magnets.size()); }
    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index) { currentIndex = std::max(0, std::min(index, MagnetsCount() - 1)); }
    Engine::Ref<ICameraMagnet> CurrentMagnet() const { return currentMagnet; }
    void SetCurrentMagnet(Engine::Ref<ICameraMagnet> magnet);
    Engine::Ref<Engine::Scrollbar> Scrollbar() const { return scrollbar; }
    void SetScrollbar(Engine::Ref<Engine::Scrollbar> bar) { scrollbar = bar; }

    using CameraDrag::SetPosition;
    /// Jumps to a magnet; to the lowest for one that it does not know.
    void SetPosition(const ICameraMagnet& magnet);
    void Move(int index);
    void MoveUp() { Move(currentIndex + 1); }
    void MoveDown() { Move(currentIndex - 1); }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;
    void OnPress() override;
    void OnRelease() override;
    void Inertia() override { MoveTorwardsMagnet(); }
    void MoveTorwardsSafeArea() override { MoveTorwardsMagnet(); }

private:
    void Select(int index);
    Engine::Vec3 MagnetPosition() const;
    void ChooseMagnetAfterDrag();
    void MoveTorwardsMagnet();
    void OnSwipe(Engine::Vec2 distance);

    Engine::Curve lerpCurve;
    Engine::Ref<Engine::Scrollbar> scrollbar;

    std::vector<Engine::Ref<ICameraMagnet>> magnets;
    Engine::Ref<ICameraMagnet> currentMagnet;
    int currentIndex = 0;
    SwipeGesture swipe{.failOnDirectionChange = true};
    bool swiped = false;
    double swipeCooldownEnd = 0;
    bool arrivedAtDestination = false;
    /// Progress of the move to the current magnet; at rest from 1 on.
    float lerpDelta = 1;
    Engine::Vec3 dragStartPosition{0};
    Engine::Vec3 dragEndPosition{0};
    Engine::Vec3 destination{0};
};
