#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Image;
}

/// Makes the screen's edges glow while the space dog's boost runs, except over a tab's centre or a launch.
class InstantBoostFeedback final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void FollowMission();
    void SetLaunching(bool launching);
    void Refresh();

    /// The part of the glow that rises from behind the HUD's tabs.
    Engine::Prototype<Engine::Image> laikaBoostUIGradientTemplate;
    Engine::Ref<Engine::Image> laikaBoostUIGradient;
    bool isLaunching = false;
    bool isTabOpen = false;
};
