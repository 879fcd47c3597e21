#pragma once

#include "foundation/data/GenericJSONDatabase.h"
#include "store/bundles/BundleDefinition.h"

struct BundleDefinitionList {
    void Describe(Engine::Fields& fields) { fields("bundleDefinitions", bundleDefinitions); }

    /// A remote list that leaves this out overrides nothing, whereas an empty one takes all bundles away.
    std::optional<std::vector<BundleDefinition>> bundleDefinitions;
};

/// One of the bundles of a regional offer. Its hard currency is that of the pattern with the same product id.
struct BundleChoice {
    void Describe(Engine::Fields& fields);

    std::string bundleId;
    std::vector<BundleItem> items;
};

/// Several bundles that are offered together, for a limited time, to players whose highest hangar is this one.
struct RegionBundleDefinition {
    /// Throws std::invalid_argument for a text that is not a hangar id.
    ::HangarId HangarId() const { return ::HangarId::Parse(hangarId); }
    void Describe(Engine::Fields& fields);

    std::string id;
    std::string hangarId;
    /// A term.
    std::string offerName;
    std::vector<BundleChoice> bundleChoices;
    /// In seconds.
    float timer = 0;
};

struct RegionBundleDefinitionList {
    void Describe(Engine::Fields& fields) { fields("regionBundleDefinitions", regionBundleDefinitions); }

    std::optional<std::vector<RegionBundleDefinition>> regionBundleDefinitions;
};

class BundleDefinitionDatabase final : public GenericJSONDatabase<BundleDefinitionDatabase, BundleDefinitionList> {
public:
    static constexpr std::string_view Path = "BundleDefinitions";

    /// The remote ones, or else those that ship with the game.
    std::vector<BundleDefinition> BundleDefinitions() const;
};

class RegionBundleDefinitionDatabase final
    : public GenericJSONDatabase<RegionBundleDefinitionDatabase, RegionBundleDefinitionList> {
public:
    static constexpr std::string_view Path = "RegionBundleDefinitions";

    /// The remote ones, or else those that ship with the game.
    std::vector<RegionBundleDefinition> BundleDefinitions() const;
    std::optional<RegionBundleDefinition> FindForHangar(HangarId hangar) const;
};
