#pragma once

#include "store/purchases/IAPManager.h"
#include "ui/stack/BaseFullscreenUI.h"

namespace Engine {
class CanvasGroup;
}
class IAPCategory;
class IAPShopCurrencyConfirmation;
class IncomeBoostMysteryDetailUI;
class TabButtonUI;
class TabUI;

/// The shop: one scrolling page of sections, and the daily rewards on a second tab. While the store cannot be used,
/// the sections show a spinner in place of their entries.
class IAPShopUI final : public BaseFullscreenUI {
public:
    Engine::Ref<TabButtonUI> DailyRewardsTab() const { return dailyRewardsTab; }
    Engine::Ref<TabUI> Tabs() const;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup() const;
    Engine::Ref<IAPShopCurrencyConfirmation> IAPShopHardCurrencyConfirmation() const { return confirmation; }
    Engine::Ref<::IncomeBoostMysteryDetailUI> IncomeBoostMysteryDetailUI() const { return mysteryDetailUI; }

    void ShowShop(IAPCategories categoryToScroll);

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override { RemoveTemporaryListeners(); }
    void AddListeners() override;
    void InitializeComponents() override;

    void RemoveTemporaryListeners();
    void EvaluateLoadingState();

    Engine::Ref<TabButtonUI> dailyRewardsTab;

    std::vector<Engine::Ref<IAPCategory>> categories;
    Engine::Ref<IAPShopCurrencyConfirmation> confirmation;
    Engine::Ref<::IncomeBoostMysteryDetailUI> mysteryDetailUI;
};
