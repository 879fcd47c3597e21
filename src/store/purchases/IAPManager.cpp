/*
 * Passes questions about products and readiness on to the platform's store, and drives the shop
 * through events. Open creates the shop's screen on first use and keeps it, so later openings only
 * raise OnShopOpen for the same screen. A routine started with the component watches for the store
 * to become ready and announces it.
 */
#include "store/purchases/IAPManager.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "foundation/routines/Yielder.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "platform/Platform.h"
#include "platform/store/Store.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/shop/IAPShopUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"

ENGINE_REGISTER(IAPManager);

Engine::EnumTable<IAPCategories> NamesOf(IAPCategories) {
    using enum IAPCategories;
    return {{None, "None"},           {HardCurrency, "HardCurrency"},
            {LootBoxes, "LootBoxes"}, {IncomeBoosts, "IncomeBoosts"},
            {Bundles, "Bundles"},     {CurrencyExchange, "CurrencyExchange"}};
}

bool IAPManager::IsIAPInitialized() {
    return Platform::Get<IStore>().IsInitialized();
}

bool IAPManager::IsAvailable() {
    return ApplicationSession::ConnectionVerifier().HasConnection() && IsIAPInitialized();
}

const StoreProduct* IAPManager::GetProduct(std::string_view id) {
    return Platform::Get<IStore>().FindProduct(id);
}

bool IAPManager::IsOpen() const {
    // The screen outlives its first opening, so its existence alone does not mean that the shop is
    // open.
    return shopUI && shopUI->IsActiveAndEnabled();
}

void IAPManager::Open(IAPCategories scrollToCategory) {
    // Opening a shop that is already open skips the fade but still raises the event below, which
    // takes it to the requested section.
    if (!IsOpen()) {
        GameSession::Current()->SceneTransition()->FadeOut();
        GameSession::Current()->PersistentUI()->ObjectiveManagerUI()->SetActive(false);
    }
    AnalyticsManager::ShopOpen();
    if (!shopUI) {
        // Hidden until it is told to show itself, by when the centre that was open has left the screen stack.
        shopUI = shopUITemplate.Instantiate(&Object(), Engine::Start::Inactive);
        shopUI->OnClose.Add(this, &IAPManager::Close);
        // The new screen subscribes before the event is raised, so the first opening reaches it
        // too.
        OnShopOpen.Add(shopUI.Get(), &IAPShopUI::ShowShop);
    }
    OnShopOpen.Raise(scrollToCategory);
}

// IAPFulfillment calls this after the grant, so its listeners find the goods already with the
// player.
void IAPManager::BuyIAP(const std::string& productId) {
    GameSession::Current()->Analytics().BuyIAP();
    OnIAPBought.Raise(productId);
}

void IAPManager::BuyItem(const std::string& itemId) {
    GameSession::Current()->Analytics().BuyItem();
    OnItemBought.Raise(itemId);
}

void IAPManager::Describe(Engine::Fields& fields) {
    fields("shopUITemplate", shopUITemplate);
}

Engine::Routine IAPManager::InitializationRoutine() {
    // The store is asked once a second; if it is ready at the first look, there is no wait.
    while (!IsIAPInitialized()) {
        co_await Yielder::WaitOneSecond;
    }
    OnIAPInitialized.Raise();
}
