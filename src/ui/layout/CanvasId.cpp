/*
 * Supplies the table that pairs each CanvasId with its name, spelled exactly like the enumerator.
 */
#include "ui/layout/CanvasId.h"

// The argument has no name and is not read; its type alone selects this overload. A new CanvasId
// needs a row here too, or the table has no name for it.
Engine::EnumTable<CanvasId> NamesOf(CanvasId) {
    using enum CanvasId;
    // The using enum above makes the short names mean enumerators, so PersistentUI here is a layer
    // and not the HUD class.
    return {
        {RocketUI, "RocketUI"},
        {HangarUI, "HangarUI"},
        {PersistentUIOffers, "PersistentUIOffers"},
        {CommandTablePage, "CommandTablePage"},
        {CommandTablePopups, "CommandTablePopups"},
        {PersistentUI, "PersistentUI"},
        {GalaxyHeader, "GalaxyHeader"},
        {RocketUIPopups, "RocketUIPopups"},
        {RocketUIModals, "RocketUIModals"},
        {PersistentUIPopups, "PersistentUIPopups"},
        {PersistentUIModals, "PersistentUIModals"},
        {SoftCurrency, "SoftCurrency"},
        {HardCurrency, "HardCurrency"},
        {SceneTransitions, "SceneTransitions"},
        {FeedBackManager, "FeedBackManager"},
        {RandomRewardsIndicator, "RandomRewardsIndicator"},
        {PiggyBankNotification, "PiggyBankNotification"},
        {AdCurrencyNotification, "AdCurrencyNotification"},
        {UniverseUIPopups, "UniverseUIPopups"},
        {CommandTableInternalPage, "CommandTableInternalPage"},
        {CommandTableModals, "CommandTableModals"},
        {PersistentUIOverlays, "PersistentUIOverlays"},
        {UniverseUIModals, "UniverseUIModals"},
        {ObjectiveUI, "ObjectiveUI"},
    };
}
