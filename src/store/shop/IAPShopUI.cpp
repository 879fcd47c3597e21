/*
 * Runs the shop screen: it opens the page, activates the sections, scrolls to the wanted one and
 * keeps their spinners in step with the store. While the screen is active it listens for store
 * initialization and connection changes, and each of them makes EvaluateLoadingState() set every
 * section again. InitializeComponents() must have collected the sections before any of this has an
 * effect.
 */
#include "store/shop/IAPShopUI.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "store/batteries/screens/IncomeBoostMysteryDetailUI.h"
#include "store/shop/IAPCategory.h"
#include "store/shop/IAPShopCurrencyConfirmation.h"
#include "ui/toggles/TabUI.h"

ENGINE_REGISTER(IAPShopUI);

Engine::Ref<TabUI> IAPShopUI::Tabs() const {
    return GetInChildren<TabUI>();
}

Engine::Ref<Engine::CanvasGroup> IAPShopUI::CanvasGroup() const {
    return Get<Engine::CanvasGroup>();
}

void IAPShopUI::ShowShop(IAPCategories categoryToScroll) {
    Open();
    Tabs()->SelectFirst();
    for (const auto& section : categories) {
        section->SetActive(true);
    }
    const auto isWanted = [&](const auto& section) {
        // A section may have switched itself off during the activation above, so its own active
        // flag is tested too. If no section passes, the page goes back to its start.
        return section->Category() == categoryToScroll && section->IsActiveSelf();
    };
    if (const auto wanted = std::ranges::find_if(categories, isWanted); wanted != categories.end()) {
        ScrollTo((*wanted)->Get<Engine::RectTransform>());
    } else {
        ResetScrollPosition();
    }
}

void IAPShopUI::Describe(Engine::Fields& fields) {
    BaseFullscreenUI::Describe(fields);
    fields("dailyRewardsTab", dailyRewardsTab);
}

void IAPShopUI::OnActivate() {
    BaseFullscreenUI::OnActivate();
    // Clears what an earlier activation may have left, so that each event calls
    // EvaluateLoadingState() once.
    RemoveTemporaryListeners();
    GameSession::Current()->IAPManager()->OnIAPInitialized.Add(this, &IAPShopUI::EvaluateLoadingState);
    ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.Add(this, &IAPShopUI::EvaluateLoadingState);
    EvaluateLoadingState();
}

void IAPShopUI::AddListeners() {
    GameSession::Current()->IAPManager()->OnShopClose.Add(this, &IAPShopUI::Close);
}

void IAPShopUI::InitializeComponents() {
    // Inactive sections are included, since those that hid themselves must be found and activated
    // again by ShowShop().
    categories = GetAllInChildren<IAPCategory>(Engine::Search::IncludeInactive);
    confirmation = GetInChildren<IAPShopCurrencyConfirmation>(Engine::Search::IncludeInactive);
    mysteryDetailUI = GetInChildren<::IncomeBoostMysteryDetailUI>(Engine::Search::IncludeInactive);
}

void IAPShopUI::RemoveTemporaryListeners() {
    // Deactivation can come when there is no game session any more, and then there is no manager
    // to unsubscribe from.
    if (const auto session = GameSession::Current()) {
        session->IAPManager()->OnIAPInitialized.RemoveAll(this);
        ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.RemoveAll(this);
    }
}

void IAPShopUI::EvaluateLoadingState() {
    for (const auto& section : categories) {
        section->SetLoadingActive(!IAPManager::IsAvailable());
    }
}
