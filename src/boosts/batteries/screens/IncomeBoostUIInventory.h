#pragma once

#include "boosts/batteries/IncomeBoostItem.h"
#include "engine/scene/Template.h"

namespace Engine {
class Label;
}
class ButtonBehaviourUI;
class IncomeBoostElementUI;

/// One kind of battery that the player owns. A tap uses one, after asking.
class BatteryCollectionEntryUI final : public Engine::Component {
public:
    /// The tutorial switches the question off while it guides the first battery.
    inline static bool ShowConfirmationUI = true;

    void Setup(const IncomeBoostItem& boost, int quantity);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void PromptActivateBoost();

    Engine::Ref<IncomeBoostElementUI> incomeBoostElementUI;
    Engine::Ref<Engine::Label> quantityText;
    Engine::Ref<Engine::Label> boostDurationText;
    std::optional<IncomeBoostItem> boostItem;
};

/// Leads from the hub to the shop's batteries.
class BatteryShopCollectionEntryUI final : public Engine::Component {
public:
    Engine::Ref<ButtonBehaviourUI> Button() const;

private:
    void OnCreate() override;

    void OpenShop();
};

/// The hub's lower panel: the batteries that the player owns, and a way to get more.
class IncomeBoostUIInventory final : public Engine::Component {
public:
    void Setup();

    /// In inventory order; spare ones at the end are hidden.
    const std::vector<Engine::Ref<BatteryCollectionEntryUI>>& Entries() const { return inventoryBoostsUI; }
    Engine::Ref<BatteryShopCollectionEntryUI> ShopEntry() const { return shopEntry; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Prototype<BatteryCollectionEntryUI> batteryTemplate;
    Engine::Ref<Engine::SceneObject> boostContainer;
    Engine::Ref<BatteryShopCollectionEntryUI> shopEntry;
    std::vector<Engine::Ref<BatteryCollectionEntryUI>> inventoryBoostsUI;
};
