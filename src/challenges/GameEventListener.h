#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

class BaseWorkArea;

/// The base of the mission trackers and the achievement triggers. One listens for as long as it lives, so its manager
/// stops it by letting go of it. That happens inside its own handlers, which is why it is shared-owned.
class GameEventListener : public Engine::Tracked, public std::enable_shared_from_this<GameEventListener> {
public:
    using UpgradeHandler = std::function<void(const BaseWorkArea& area, int upgradeCount)>;

    /// Hears of the upgrades in whichever hangar is on screen, now and later.
    void FollowWorkAreaUpgrades(UpgradeHandler handler);

private:
    void ListenToCurrentHangar();

    UpgradeHandler upgradeHandler;
};
