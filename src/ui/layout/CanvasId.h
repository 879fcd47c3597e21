/*
 * Names the interface's layers by number; the numbers are identities and not a drawing order,
 * which CanvasSortingOrderSettings looks up by id.
 */
#pragma once

#include "engine/core/Enum.h"

/// The layers of the interface. assets/UI/CanvasSortingOrderSettings.yaml says which draws over which.
enum class CanvasId {
    // The values are written out, so adding or removing a layer does not renumber the others; 1,
    // 9, 15, 23 and 24 are not in use.
    RocketUI = 0,
    HangarUI = 2,
    PersistentUIOffers = 3,
    CommandTablePage = 4,
    CommandTablePopups = 5,
    PersistentUI = 6,
    GalaxyHeader = 7,
    RocketUIPopups = 8,
    RocketUIModals = 10,
    PersistentUIPopups = 11,
    PersistentUIModals = 12,
    SoftCurrency = 13,
    HardCurrency = 14,
    SceneTransitions = 16,
    FeedBackManager = 17,
    RandomRewardsIndicator = 18,
    PiggyBankNotification = 19,
    AdCurrencyNotification = 20,
    UniverseUIPopups = 21,
    CommandTableInternalPage = 22,
    CommandTableModals = 25,
    PersistentUIOverlays = 26,
    UniverseUIModals = 27,
    ObjectiveUI = 28,
};

Engine::EnumTable<CanvasId> NamesOf(CanvasId);
