#pragma once

#include "accounts/social/SocialUser.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

class SocialUserPictureUI;

/// The friends who have got as far as one hangar, as pictures on top of each other. A tap draws the second one out,
/// and another opens the leaderboard.
class SocialUserPictureStackUI final : public Engine::Component {
public:
    static constexpr float MAX_EXPANDED_TIME = 6;

    /// Shows as many as it has slots for, and hides itself when there are none.
    void Setup(const SocialUsers& users);
    void Toggle();
    void Expand();
    void Shrink();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;

    void MoveSecondPicture(Engine::Vec3 target, float shadowAlpha);
    Engine::Routine Move(Engine::Vec3 target, float shadowAlpha);
    Engine::Routine ShrinkLater();

    Engine::Ref<Engine::Button> button;
    float transitionTime = 0;
    Engine::Ref<Engine::SceneObject> expandedPosition;
    /// Front first.
    std::vector<Engine::Ref<SocialUserPictureUI>> pictureStack;
    Engine::Ref<Engine::Image> shadow;

    UniqueCoroutine tweenRoutine{*this};
    UniqueCoroutine timerRoutine{*this};
    std::size_t activePictures = 0;
    Engine::Vec3 shrinkedPosition{};
    bool isExpanded = false;
};
