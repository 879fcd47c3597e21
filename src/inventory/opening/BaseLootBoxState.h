#pragma once

#include "engine/scene/Component.h"
#include "inventory/ItemCounts.h"

#include <string>

/// The base of a widget on one of the centres' screens that opens a box, by LootBoxManager::OpenLootBoxScene().
class BaseLootBoxState : public Engine::Component {
protected:
    /// It goes on after the widget is hidden, which the scene does to it.
    void OpenLootBoxScene(std::string lootBoxId, RewardMap rewards);
    bool IsSceneLoading() const { return sceneLoading.IsRunning(); }

private:
    Engine::RoutineHandle sceneLoading;
};
