/*
 * Shows users' pictures as a small stack whose second picture slides out on a tap. Setup fills as
 * many slots as there are users and hides the whole stack when there are none. The first tap
 * expands it and starts a timer; a second tap opens the leaderboard and shrinks it, and otherwise
 * the timer does the shrinking. Each movement runs in tweenRoutine and the wait in timerRoutine,
 * so either can be replaced or stopped without the other.
 */
#include "accounts/screens/social/SocialUserPictureStackUI.h"

#include "accounts/screens/social/SocialPopupUI.h"
#include "accounts/screens/social/SocialUserPictureUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Mathfx.h"

ENGINE_REGISTER(SocialUserPictureStackUI);

void SocialUserPictureStackUI::Describe(Engine::Fields& fields) {
    fields("button", button);
    fields("transitionTime", transitionTime);
    fields("expandedPosition", expandedPosition);
    fields("pictureStack", pictureStack);
    fields("shadow", shadow);
}

void SocialUserPictureStackUI::OnCreate() {
    // The last slot's place serves as the resting place of the second one. The stack needs at
    // least two slots, because the second is reached with at(1).
    shrinkedPosition = pictureStack.back()->Object().LocalPosition();
    button->OnClick.Add(this, &SocialUserPictureStackUI::Toggle);
}

void SocialUserPictureStackUI::OnDeactivate() {
    // The timer and the movement end here, so the stack would come back stuck wherever it was.
    isExpanded = false;
    pictureStack.at(1)->Object().SetLocalPosition(shrinkedPosition);
    shadow->SetAlpha(0);
}

void SocialUserPictureStackUI::Setup(const SocialUsers& users) {
    // With five users and three slots the first three are shown; with one user the other two slots
    // are hidden.
    activePictures = std::min(users.size(), pictureStack.size());
    for (std::size_t index = 0; index < pictureStack.size(); ++index) {
        pictureStack[index]->SetActive(index < activePictures);
        if (index < activePictures) {
            pictureStack[index]->Setup(users[index]->Picture());
        }
    }
    SetActive(activePictures > 0);
}

void SocialUserPictureStackUI::Toggle() {
    // A single picture has nothing to slide out, so its tap goes straight to the leaderboard.
    if (activePictures > 1 && !isExpanded) {
        Expand();
    } else {
        SocialPopupUI::Current().OpenLeaderboardUI();
        Shrink();
    }
}

void SocialUserPictureStackUI::Expand() {
    MoveSecondPicture(expandedPosition->LocalPosition(), 1);
    isExpanded = true;
    timerRoutine.Start(ShrinkLater());
}

void SocialUserPictureStackUI::Shrink() {
    MoveSecondPicture(shrinkedPosition, 0);
    isExpanded = false;
    // After a shrink by tap, a timer left running would shrink the stack a second time.
    timerRoutine.Stop();
}

void SocialUserPictureStackUI::MoveSecondPicture(Engine::Vec3 target, float shadowAlpha) {
    if (activePictures > 1) {
        tweenRoutine.Start(Move(target, shadowAlpha));
    }
}

Engine::Routine SocialUserPictureStackUI::Move(Engine::Vec3 target, float shadowAlpha) {
    Engine::SceneObject& slot = pictureStack.at(1)->Object();
    // Starting from the present place and alpha keeps a movement that cuts another short from
    // jumping.
    const Engine::Vec3 start = slot.LocalPosition();
    const float startAlpha = shadow->Alpha();
    // Progress rarely lands on 1. With a transition of 0.5 seconds and frames of 0.15 it goes 0,
    // 0.3, 0.6, 0.9 and then leaves the loop at 1.2, so the lines after the loop set the exact
    // end.
    for (float progress = 0; progress <= 1; progress += Engine::Time::Delta() / transitionTime) {
        slot.SetLocalPosition(Mathfx::Hermite(start, target, progress));
        shadow->SetAlpha(Mathfx::Hermite(startAlpha, shadowAlpha, progress));
        co_await Engine::NextFrame();
    }
    slot.SetLocalPosition(target);
    shadow->SetAlpha(shadowAlpha);
}

Engine::Routine SocialUserPictureStackUI::ShrinkLater() {
    co_await Engine::Seconds(MAX_EXPANDED_TIME);
    Shrink();
}
