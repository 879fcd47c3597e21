#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "gamedata/ids/ArtifactResource.h"

namespace Engine {
class Animator;
class Image;
class Label;
} // namespace Engine

class GenericRewardModel;
class TextContinuousFillBarUI;

/// Shows the artifact resource that a launch brought, filling the bar of its next goal beside that goal's reward.
class EndGameResourceRewardUI final : public Engine::Component {
public:
    /// Takes the real level of the mission that was launched.
    void Setup(HangarId hangar, int spaceCenterLevel);
    Engine::Routine Animate();
    /// Shows or hides the panel together with its floating gain.
    void SetActive(bool active);

private:
    void Describe(Engine::Fields& fields) override;

    void SetupGoal(ArtifactResource resource);
    void SetupReward(const GenericRewardModel& reward);
    void SetupLook(ArtifactResource resource);
    Engine::Routine AnimateFillBar();

    Engine::Ref<TextContinuousFillBarUI> fillBarUI;
    Engine::Ref<Engine::Image> resourceIcon;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Image> innerBackground;
    Engine::Ref<Engine::Image> outerBackground;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> circleGlow;
    Engine::Ref<Engine::Image> resourceFeedbackIcon;
    Engine::Ref<Engine::Label> resourceFeedbackText;
    Engine::Ref<Engine::Animator> resourceRewardFeedbackAnimator;

    int previousResourceAmount = 0;
    int currentProgress = 0;
    int goal = 1;
};
