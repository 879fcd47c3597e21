/*
 * Sets up the badge again when the tab starts, is shown or changes its lock. Calls before
 * OnStart() are skipped, because OnStart() does that work itself.
 */
#include "ui/hud/BadgedCommandTableTab.h"

#include "ui/widgets/BaseNotification.h"

void BadgedCommandTableTab::SetLocked(bool value) {
    BaseCommandTableTab::SetLocked(value);
    if (started) {
        InitializeNotifications();
    }
}

void BadgedCommandTableTab::OnStart() {
    InitializeNotifications();
    started = true;
}

void BadgedCommandTableTab::OnActivate() {
    if (started) {
        InitializeNotifications();
    }
}

void BadgedCommandTableTab::InitializeNotifications() {
    Get<BaseNotification>()->InitializeNotifications();
}
