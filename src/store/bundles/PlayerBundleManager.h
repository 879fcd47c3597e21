#pragma once

#include "engine/core/Event.h"
#include "store/bundles/PlayerBundleModel.h"

#include <span>

/// The bundles that are on offer to the player, and those already bought. A bought bundle stays bought for good.
class PlayerBundleManager {
public:
    /// Carry the product id and the instance id.
    Engine::Event<const std::string&> OnBundleConsumed;
    Engine::Event<const std::string&> OnBundleRegionalConsumed;

    explicit PlayerBundleManager(PlayerBundleModel& savedModel) : model(savedModel) {}

    const std::vector<std::string>& ConsumedBundles() const { return model.consumedBundles; }
    const std::vector<std::string>& ConsumedRegionalBundles() const { return model.consumedRegionalBundles; }
    const std::vector<BundleInstance>& ActiveSingleOfferBundles() const { return model.activeSingleOfferBundles; }
    const std::vector<BundleInstance>& ActiveRegionalBundles() const { return model.activeRegionBundles; }

    void SetActiveSingleOfferBundles(std::span<const BundleDefinition> definitions);
    void SetActiveRegionalBundles(std::span<const BundleDefinition> definitions);

    void ConsumeBundle(const BundleInstance& bundle);
    bool HasConsumedBundle(std::string_view bundleId) const;
    bool HasConsumedRegionalBundle(const BundleInstance& bundle) const;
    /// Also true when there are none.
    bool HasConsumedRegionalBundles(std::span<const BundleInstance> bundles) const;

private:
    PlayerBundleModel& model;
};

BundleInstance ToInstance(const BundleDefinition& definition);
