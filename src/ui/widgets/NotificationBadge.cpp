/*
 * Writes a count into a badge's label and shows or hides the badge by it; new badges come from a
 * prefab placed under the given pivot.
 */
#include "ui/widgets/NotificationBadge.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

ENGINE_REGISTER(NotificationBadge);
ENGINE_REGISTER(NotificationBadgeAnchor);

void NotificationBadge::SetBadgeCount(int count) {
    // The negative starting value makes a first count of 0 differ too, so the label gets written.
    if (std::exchange(currentCount, count) != count) {
        GetInChildren<Engine::Label>(Engine::Search::IncludeInactive)
            ->SetText(count > MaximumNotificationAmount ? Engine::Format("{0}+", MaximumNotificationAmount)
                                                        : std::to_string(count));
    }
    SetActive(count > 0);
}

Engine::Ref<NotificationBadge> NotificationBadgeManager::InstantiateBadge(Engine::SceneObject& pivot) {
    return Engine::Instantiate<NotificationBadge>("Prefabs/NotificationBadge", &pivot);
}
