#pragma once

#include "engine/scene/Template.h"
#include "foundation/routines/UniqueCoroutine.h"

class IAPShopUI;
struct StoreProduct;

/// The sections of the shop.
enum class IAPCategories { None, HardCurrency, LootBoxes, IncomeBoosts, Bundles, CurrencyExchange };

Engine::EnumTable<IAPCategories> NamesOf(IAPCategories);

/// The session's door to the store: it tells whether real-money purchases are possible, opens and closes the shop, and
/// counts and announces what was bought.
class IAPManager final : public Engine::Component {
public:
    /// Carries the section to scroll to.
    Engine::Event<IAPCategories> OnShopOpen;
    Engine::Event<> OnShopClose;
    /// Raised once; whoever comes later must ask IsIAPInitialized().
    Engine::Event<> OnIAPInitialized;
    /// A product was bought for real money, or an item for a currency of the game. Both carry the id.
    Engine::Event<const std::string&> OnIAPBought;
    Engine::Event<const std::string&> OnItemBought;

    static bool IsIAPInitialized();
    /// The store is initialised and the device is online.
    static bool IsAvailable();
    /// Null for an id that the store does not know, and before it is initialised.
    static const StoreProduct* GetProduct(std::string_view id);

    /// None until the shop is first opened.
    Engine::Ref<IAPShopUI> ShopUI() const { return shopUI; }
    bool IsOpen() const;
    void Open(IAPCategories scrollToCategory);
    void Close() { OnShopClose.Raise(); }

    void BuyIAP(const std::string& productId);
    void BuyItem(const std::string& itemId);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { initializationRoutine.Start(InitializationRoutine()); }

    Engine::Routine InitializationRoutine();

    Engine::Prototype<IAPShopUI> shopUITemplate;

    Engine::Ref<IAPShopUI> shopUI;
    UniqueCoroutine initializationRoutine{*this};
};
