/*
 * Filters mission progress into notices and plays them in order through a single badge.
 * HandleProgress queues what is worth showing, and ShowNextNotification takes the front of the
 * queue if nothing is playing. The badge's end event clears the playing flag and asks for the
 * next, which keeps the chain going until the queue is empty.
 */
#include "challenges/missions/screens/MissionNotificationBadgeManager.h"

#include "app/GameSession.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/missions/screens/MissionNotificationBadgeUI.h"

ENGINE_REGISTER(MissionNotificationBadgeManager);

bool MissionNotificationBadgeManager::ShouldShowNotification(int previousProgress, int currentProgress, int goal) {
    constexpr int marks = MissionNotificationBadgeUI::MAX_NOTIFICATION_COUNT;
    // Rounded up: a goal of 10 gives marks every 3 steps, so 2 to 3 shows a notice and 3 to 5 does
    // not. A jump from 2 to 7 passes two marks but gives one notice. The minimum of 1 prevents a
    // division by zero.
    const int markLength = std::max(1, (goal + marks - 1) / marks);
    return currentProgress == goal || previousProgress / markLength != currentProgress / markLength;
}

void MissionNotificationBadgeManager::Describe(Engine::Fields& fields) {
    fields("container", container);
    fields("badgeTemplate", badgeTemplate);
}

void MissionNotificationBadgeManager::OnCreate() {
    GameSession::Current()->DailyMissionManager().OnMissionProgressUpdate.Add(
        this, &MissionNotificationBadgeManager::HandleProgress);
}

void MissionNotificationBadgeManager::HandleProgress(const MissionProgress& progress) {
    if (ShouldShowNotification(progress.previous, progress.progress, progress.goal)) {
        progressQueue.push(progress);
        ShowNextNotification();
    }
}

void MissionNotificationBadgeManager::ShowNextNotification() {
    if (!IsActiveAndEnabled() || isPlaying || progressQueue.empty()) {
        return;
    }
    // The badge is made at the first notice and then reused, so its end event is subscribed to
    // once.
    if (!badge) {
        badge = badgeTemplate.Instantiate(&*container);
        badge->OnNotificationEnd.Add(this, &MissionNotificationBadgeManager::HandleNotificationEnd);
    }
    const MissionProgress next = std::move(progressQueue.front());
    progressQueue.pop();
    badge->Setup(next);
    isPlaying = true;
}

void MissionNotificationBadgeManager::HandleNotificationEnd() {
    isPlaying = false;
    ShowNextNotification();
}
