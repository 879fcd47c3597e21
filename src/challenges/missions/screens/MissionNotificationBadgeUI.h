#pragma once

#include "challenges/missions/DailyMissionEvent.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Image;
}

/// A mission's icon in a ring, which slides in, fills by one slice and leaves. It is active only while it plays, and
/// plays from the start each time it is activated, so a notice that is hidden midway still comes to its end.
class MissionNotificationBadgeUI final : public Engine::Component {
public:
    /// The slices of a ring, and so the most notices that one mission gives.
    static constexpr int MAX_NOTIFICATION_COUNT = 4;

    Engine::Event<> OnNotificationEnd;

    void Setup(const MissionProgress& progress);

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void HandleStartFillRoutine() { fillRoutine.Start(ShowProgress()); }
    void HandleAnimationEnd();

    void SetupDefault();
    void SetupComplete();
    void SetFillAmount(float amount);
    /// One slice short of the new progress.
    float StartAmount() const;
    Engine::Routine ShowProgress();

    Engine::Ref<Engine::Image> innerRadialFillBar;
    Engine::Ref<Engine::Image> outerRadialFillBar;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> iconBackground;
    Engine::Color defaultInnerFillColor;
    Engine::Color defaultOuterFillColor;
    Engine::Color completeInnerFillColor;
    Engine::Color completeOuterFillColor;

    MissionProgress missionProgress;
    UniqueCoroutine fillRoutine{*this};
};
