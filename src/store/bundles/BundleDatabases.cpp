/*
 * Reads the bundle tables, where a remote list replaces the shipped one as a whole and is not
 * merged with it. The regional table can also be searched by hangar.
 */
#include "store/bundles/BundleDatabases.h"

#include "services/remote/RemoteSettings.h"

#include <algorithm>

void BundleChoice::Describe(Engine::Fields& fields) {
    fields("bundleId", bundleId);
    fields("items", items);
}

void RegionBundleDefinition::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("hangarId", hangarId);
    fields("offerName", offerName);
    fields("bundleChoices", bundleChoices);
    fields("timer", timer);
}

std::vector<BundleDefinition> BundleDefinitionDatabase::BundleDefinitions() const {
    const auto remote = RemoteSettings::Offers::BundleDefinitionOverride.Value();
    // The remote list has been checked at this point, the shipped one has not: value throws
    // std::bad_optional_access if it is left out.
    return (remote && remote->bundleDefinitions ? *remote : Collection()).bundleDefinitions.value();
}

std::vector<RegionBundleDefinition> RegionBundleDefinitionDatabase::BundleDefinitions() const {
    const auto remote = RemoteSettings::Offers::RegionBundleDefinitionOverride.Value();
    return (remote && remote->regionBundleDefinitions ? *remote : Collection()).regionBundleDefinitions.value();
}

std::optional<RegionBundleDefinition> RegionBundleDefinitionDatabase::FindForHangar(HangarId hangar) const {
    const std::vector<RegionBundleDefinition> regions = BundleDefinitions();
    // Ids are parsed one by one up to the first match, which wins over later regions of the same
    // hangar.
    const auto found = std::ranges::find(regions, hangar, &RegionBundleDefinition::HangarId);
    return found == regions.end() ? std::nullopt : std::optional(*found);
}
