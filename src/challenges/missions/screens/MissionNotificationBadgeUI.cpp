/*
 * Plays one progress notice from fade-in to fade-out. Setup stores the progress, dresses the icon
 * and activates the object, and OnActivate then resets the ring and starts the fade-in. Filling
 * the ring and ending the notice are separate steps, exposed as named actions in Describe. The end
 * hides the object and raises OnNotificationEnd, after which the badge can be set up again.
 */
#include "challenges/missions/screens/MissionNotificationBadgeUI.h"

#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/Mathfx.h"
#include "gamedata/colors/ColorCollections.h"

ENGINE_REGISTER(MissionNotificationBadgeUI);

namespace {

constexpr const char* ANIMATOR_FADE_IN_TRIGGER = "FadeIn";
constexpr const char* ANIMATOR_FADE_OUT_TRIGGER = "FadeOut";
constexpr float FILL_DURATION = 1;
constexpr float STILL_DURATION = 0.5f;

} // namespace

void MissionNotificationBadgeUI::Setup(const MissionProgress& progress) {
    // Must be stored before SetActive below, because OnActivate works out the starting fill from
    // it.
    missionProgress = progress;
    const DailyMission& row = DailyMissionDatabase::Instance().Collection().GetById(progress.missionId);
    icon->SetSprite(row.Icon());
    if (const DailyMissionColorPalette* palette = ColorCollections::DailyMission().GetByDifficulty(row.difficulty)) {
        iconBackground->SetColor(palette->notificationBackground);
    }
    SetActive(true);
}

void MissionNotificationBadgeUI::Describe(Engine::Fields& fields) {
    fields("innerRadialFillBar", innerRadialFillBar);
    fields("outerRadialFillBar", outerRadialFillBar);
    fields("glow", glow);
    fields("icon", icon);
    fields("iconBackground", iconBackground);
    fields("defaultInnerFillColor", defaultInnerFillColor);
    fields("defaultOuterFillColor", defaultOuterFillColor);
    fields("completeInnerFillColor", completeInnerFillColor);
    fields("completeOuterFillColor", completeOuterFillColor);
    fields.Action("HandleStartFillRoutine", this, &MissionNotificationBadgeUI::HandleStartFillRoutine);
    fields.Action("HandleAnimationEnd", this, &MissionNotificationBadgeUI::HandleAnimationEnd);
}

void MissionNotificationBadgeUI::OnActivate() {
    SetupDefault();
    SetFillAmount(StartAmount());
    Get<Engine::Animator>()->SetTrigger(ANIMATOR_FADE_IN_TRIGGER);
}

void MissionNotificationBadgeUI::HandleAnimationEnd() {
    // Hide first, then raise: a listener may call Setup for the next notice at once, and hiding
    // afterwards would switch that one off.
    SetActive(false);
    OnNotificationEnd.Raise();
}

// Undoes what SetupComplete left behind, since the same badge may just have shown a finished
// mission.
void MissionNotificationBadgeUI::SetupDefault() {
    innerRadialFillBar->SetColor(defaultInnerFillColor);
    outerRadialFillBar->SetColor(defaultOuterFillColor);
    glow->SetActive(false);
}

void MissionNotificationBadgeUI::SetupComplete() {
    innerRadialFillBar->SetColor(completeInnerFillColor);
    outerRadialFillBar->SetColor(completeOuterFillColor);
    glow->SetActive(true);
}

void MissionNotificationBadgeUI::SetFillAmount(float amount) {
    innerRadialFillBar->SetFill(amount);
    outerRadialFillBar->SetFill(amount);
}

float MissionNotificationBadgeUI::StartAmount() const {
    // A goal of 10 has slices of 0.25, while a goal of 2 has only two slices of 0.5. Progress of 5
    // out of 10 thus starts at 0.25, and 1 out of 10 is held at 0 instead of going negative.
    const float sliceAmount = 1 / static_cast<float>(std::min(missionProgress.goal, MAX_NOTIFICATION_COUNT));
    return std::max(0.0f, missionProgress.ProgressRatio() - sliceAmount);
}

Engine::Routine MissionNotificationBadgeUI::ShowProgress() {
    // The time is added before the ring is drawn, so the last pass goes beyond the duration. The
    // clamp turns that into exactly 1, and the fill ends on the new progress whatever the frame
    // rate.
    for (float elapsed = 0; elapsed <= FILL_DURATION;) {
        elapsed += Engine::Time::Delta();
        SetFillAmount(
            Mathfx::Hermite(StartAmount(), missionProgress.ProgressRatio(), Engine::Clamp01(elapsed / FILL_DURATION)));
        co_await Engine::NextFrame();
    }
    // The finished colours and the glow wait until the ring has filled.
    if (missionProgress.IsComplete()) {
        SetupComplete();
    }
    co_await Engine::Seconds(STILL_DURATION);
    // This only triggers the fade-out. The object stays active until HandleAnimationEnd.
    Get<Engine::Animator>()->SetTrigger(ANIMATOR_FADE_OUT_TRIGGER);
}
