#pragma once

#include "ui/stack/CloseableUI.h"

class CloseButton;
class IncomeBoostUIActiveBoosts;
class IncomeBoostUIInventory;

/// The boost hub: the running boosts above, and below them the batteries that the player can use.
class IncomeBoostUIPopup final : public CloseableUI {
public:
    /// Fills and opens the hub.
    void Setup();

    Engine::Ref<::CloseButton> CloseButton() const { return closeButton; }
    Engine::Ref<IncomeBoostUIInventory> InventoryBoosts() const { return inventoryBoosts; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<::CloseButton> closeButton;
    Engine::Ref<IncomeBoostUIActiveBoosts> activeBoosts;
    Engine::Ref<IncomeBoostUIInventory> inventoryBoosts;
};
