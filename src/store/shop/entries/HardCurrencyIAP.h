/*
 * Declares a shop entry that is filled from a store product, and the section that creates such
 * entries from its list of ids and sets up the piggy bank with them.
 */
#pragma once

#include "store/shop/BasePurchasable.h"
#include "store/shop/IAPCategory.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
class PiggyBankIAP;

/// A package of hard currency.
class HardCurrencyIAP final : public BasePurchasable {
public:
    void Setup(const std::string& productId, IAPSource source, bool isBestValue, bool isMostPopular);

private:
    void Describe(Engine::Fields& fields) override;
    void SetupValueTag(bool isBestValue, bool isMostPopular);

    Engine::Ref<Engine::Label> effectText;
    Engine::Ref<Engine::Image> hardCurrencyPortrait;
    // Shown only for a package marked as best value or most popular.
    Engine::Ref<Engine::SceneObject> valueTag;
    Engine::Ref<Engine::Label> valueTagText;
};

/// The section with the packages and the piggy bank.
class HardCurrencyIAPCategory final : public IAPCategory {
private:
    void Describe(Engine::Fields& fields) override;
    void Setup() override;

    Engine::Ref<Engine::SceneObject> iapContainer;
    Engine::Ref<PiggyBankIAP> piggyBank;
    // Full product ids, in the order in which the entries are created.
    std::vector<std::string> ids;
};
