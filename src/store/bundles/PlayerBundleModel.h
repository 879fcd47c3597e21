#pragma once

#include "store/bundles/BundleDefinition.h"

/// A bundle that is on offer.
struct BundleInstance {
    void Describe(Engine::Fields& fields) {
        fields("instanceId", instanceId);
        fields("bundle", bundle);
    }

    /// The regional bundle's id, if any, followed by the product id.
    std::string instanceId;
    BundleDefinition bundle;
};

/// The bundles that the player has bought, and those on offer now.
struct PlayerBundleModel {
    void Describe(Engine::Fields& fields) {
        fields("consumedBundles", consumedBundles);
        fields("consumedRegionalBundles", consumedRegionalBundles);
        fields("activeSingleOfferBundles", activeSingleOfferBundles);
        fields("activeRegionBundles", activeRegionBundles);
    }

    /// Product ids.
    std::vector<std::string> consumedBundles;
    /// Instance ids.
    std::vector<std::string> consumedRegionalBundles;
    std::vector<BundleInstance> activeSingleOfferBundles;
    std::vector<BundleInstance> activeRegionBundles;
};
