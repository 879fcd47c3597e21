#pragma once

#include "store/shop/BasePurchasable.h"
#include "store/shop/IAPCategory.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
struct BundleDefinition;
struct BundleInstance;

/// One slot of a bundle's entry, for an item or the hard currency.
class BundleItemContainer final : public Engine::Component {
public:
    void SetupItem(std::string_view itemId, int quantity);
    void SetupCurrency(int quantity);
    /// The slot comes and goes with the plus sign that joins it to the one before.
    void SetActive(bool active);

private:
    void Describe(Engine::Fields& fields) override;
    void ShowAsLeader(bool isLeader);

    Engine::Ref<Engine::Label> itemName;
    Engine::Ref<Engine::Label> quantityText;
    Engine::Ref<Engine::SceneObject> itemPortraitContainer;
    Engine::Ref<Engine::SceneObject> workerPortraitContainer;
    Engine::Ref<Engine::Image> workerPortrait;
    Engine::Ref<Engine::SceneObject> plusIcon;
};

/// A bundle with its contents and its value tag. It can be pointed at another bundle at any time.
class BundleIAP final : public BasePurchasable {
public:
    /// What does not fit is granted all the same.
    static constexpr std::size_t MAX_BUNDLE_CONTENTS = 4;

    /// Raised when the store reports the purchase, before fulfilment has consumed the bundle.
    Engine::Event<> OnBundleConsumed;
    /// Raised at each evaluation of the entry's visibility.
    Engine::Event<> OnBundleDisabled;

    void Setup(const BundleInstance& instance, IAPSource source);
    /// As a single offer.
    bool ShouldBeVisible() const;
    void HandlePurchaseComplete(const StoreProduct& product) override;
    /// The remote disable list has its say here, and the caller the last word right after.
    void EvaluateVisibility();

private:
    void Describe(Engine::Fields& fields) override;
    void FillContents(const BundleDefinition& bundle);

    Engine::Ref<Engine::Label> valueTag;
    Engine::Ref<Engine::Image> picture;
};

/// The section with the first active single offer, for as long as that is unbought. A bundle just bought stays until
/// the section is set up again, as at the shop's next opening.
class BundleIAPCategory final : public IAPCategory {
private:
    void OnCreate() override;
    bool ShouldBeEnabled() const override { return HasReachedBatteryLesson(); }
    void Setup() override;

    void EvaluateVisibility();

    Engine::Ref<BundleIAP> entry;
};
