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

private:
    void Describe(Engine::Fields& fields) override;
    void ShowAsLeader(bool isLeader);

    Engine::Ref<Engine::Label> itemName;
    Engine::Ref<Engine::Label> quantityText;
    Engine::Ref<Engine::SceneObject> itemPortraitContainer;
    Engine::Ref<Engine::SceneObject> workerPortraitContainer;
    Engine::Ref<Engine::Image> workerPortrait;
};

/// A bundle with its contents and its value tag. It can be pointed at another bundle at any time.
class BundleIAP final : public BasePurchasable {
public:
    /// What does not fit is granted all the same.
    static constexpr std::size_t MAX_BUNDLE_CONTENTS = 4;

    void Setup(const BundleInstance& instance, IAPSource source);
    /// As a single offer.
    bool ShouldBeVisible() const;

private:
    void Describe(Engine::Fields& fields) override;
    void FillContents(const BundleDefinition& bundle);

    Engine::Ref<Engine::Label> valueTag;
    Engine::Ref<Engine::Image> picture;
};

/// The section with the first active single offer, for as long as that is unbought.
class BundleIAPCategory final : public IAPCategory {
private:
    void OnCreate() override;
    bool ShouldBeEnabled() const override { return HasReachedBatteryLesson(); }
    void Setup() override;

    void EvaluateVisibility();

    Engine::Ref<BundleIAP> entry;
};
