/*
 * Borrows an indicator from a shared pool, hangs it under this object and lets the subclass aim
 * it.
 */
#include "ui/visits/ActorIndicatorHost.h"

#include "foundation/pools/ObjectPoolManager.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"

void ActorIndicatorHost::Describe(Engine::Fields& fields) {
    fields("notificationTemplate", notificationTemplate);
}

void ActorIndicatorHost::ShowIndicator() {
    // Done before the check, so that a repeated call does not hold two indicators and a refusal
    // leaves none.
    HideIndicator();
    if (!ShouldShowIndicator()) {
        return;
    }
    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool("ActorIndicator", notificationTemplate, 0);
    indicator = pool.GetElement<WorldInteractableActorIndicatorUI>();
    indicator->Object().SetParent(&Object(), Engine::Keep::Local);
    indicator->SetActive(true);
    SetupIndicator(*indicator);
}

void ActorIndicatorHost::HideIndicator() {
    // The field is emptied first, so a second call finds null and does nothing.
    if (const auto used = std::exchange(indicator, nullptr)) {
        used->Despawn();
    }
}
