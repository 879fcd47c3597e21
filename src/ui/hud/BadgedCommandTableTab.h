#pragma once

#include "ui/hud/BaseCommandTableTab.h"

class BaseNotification;

/// A tab whose badge, counted by the notification on the same object, shows only while the tab is unlocked.
class BadgedCommandTableTab : public BaseCommandTableTab {
public:
    void SetLocked(bool value) override;

protected:
    void OnStart() override;
    void OnActivate() override;

private:
    void InitializeNotifications();

    bool started = false;
};
