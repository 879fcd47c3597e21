/*
 * Keeps the active and the bought bundles in a model held by reference, which must outlive this
 * object. Active lists are replaced as a whole, whereas purchases are only appended. Each purchase
 * is recorded under two ids, to be looked up by product or by regional instance.
 */
#include "store/bundles/PlayerBundleManager.h"

#include <algorithm>

namespace {

std::vector<BundleInstance> ToInstances(std::span<const BundleDefinition> definitions) {
    std::vector<BundleInstance> instances;
    std::ranges::transform(definitions, std::back_inserter(instances), ToInstance);
    return instances;
}

} // namespace

BundleInstance ToInstance(const BundleDefinition& definition) {
    // Region "r" and product "p" give "rp", and without a region the instance id is just "p". A
    // product bought in one region thus still counts as unbought in another when instance ids are
    // compared.
    return {definition.regionalBundleId + definition.bundleId, definition};
}

void PlayerBundleManager::SetActiveSingleOfferBundles(std::span<const BundleDefinition> definitions) {
    model.activeSingleOfferBundles = ToInstances(definitions);
}

void PlayerBundleManager::SetActiveRegionalBundles(std::span<const BundleDefinition> definitions) {
    model.activeRegionBundles = ToInstances(definitions);
}

void PlayerBundleManager::ConsumeBundle(const BundleInstance& bundle) {
    // Both records are written before either event is raised, so a listener to one finds the
    // purchase in both.
    model.consumedBundles.push_back(bundle.bundle.bundleId);
    model.consumedRegionalBundles.push_back(bundle.instanceId);
    OnBundleConsumed.Raise(bundle.bundle.bundleId);
    OnBundleRegionalConsumed.Raise(bundle.instanceId);
}

bool PlayerBundleManager::HasConsumedBundle(std::string_view bundleId) const {
    return std::ranges::count(model.consumedBundles, bundleId) > 0;
}

bool PlayerBundleManager::HasConsumedRegionalBundle(const BundleInstance& bundle) const {
    return std::ranges::count(model.consumedRegionalBundles, bundle.instanceId) > 0;
}

bool PlayerBundleManager::HasConsumedRegionalBundles(std::span<const BundleInstance> bundles) const {
    return std::ranges::all_of(bundles, [this](const auto& bundle) { return HasConsumedRegionalBundle(bundle); });
}
