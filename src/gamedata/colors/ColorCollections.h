#pragma once

#include "foundation/data/ResourcesDatabase.h"
#include "gamedata/colors/ColorPalettes.h"
#include "gamedata/ids/ArtifactResource.h"
#include "gamedata/ids/CurrencyType.h"
#include "gamedata/ids/DailyMissionDifficulty.h"
#include "gamedata/ids/Tier.h"

#include <map>

/// The base of an asset in assets/ColorCollections that holds a palette for each value of a key. An asset lists them
/// under the values' names, beginning in lower case.
template <class T>
class BaseColorCollection : public ResourcesDatabase<T> {
public:
    static constexpr std::string_view RESOURCES_DIRECTORY = "ColorCollections/";
};

/// A palette for each rarity, and one for what has none.
template <class T>
class BaseRarityUIColor : public BaseColorCollection<T> {
public:
    const RarityUIColorPalette& GetColorPaletteByRarity(Tier tier) const {
        switch (tier) {
        case Tier::Default: return standard;
        case Tier::Common: return common;
        case Tier::Rare: return rare;
        case Tier::Epic: return epic;
        case Tier::Legendary: return legendary;
        }
        return none;
    }

    const RarityUIColorPalette& None() const { return none; }
    const RarityUIColorPalette& Default() const { return standard; }
    const RarityUIColorPalette& Common() const { return common; }
    const RarityUIColorPalette& Rare() const { return rare; }
    const RarityUIColorPalette& Epic() const { return epic; }
    const RarityUIColorPalette& Legendary() const { return legendary; }

    void Describe(Engine::Fields& fields) override {
        fields("none", none);
        fields("default", standard);
        fields("common", common);
        fields("rare", rare);
        fields("epic", epic);
        fields("legendary", legendary);
    }

private:
    RarityUIColorPalette none;
    RarityUIColorPalette standard;
    RarityUIColorPalette common;
    RarityUIColorPalette rare;
    RarityUIColorPalette epic;
    RarityUIColorPalette legendary;
};

class RarityUIColorCollection final : public BaseRarityUIColor<RarityUIColorCollection> {};

class LootBoxUIColorCollection final : public BaseRarityUIColor<LootBoxUIColorCollection> {};

class CurrencyUIColorCollection final : public BaseColorCollection<CurrencyUIColorCollection> {
public:
    /// An unknown currency looks like the soft one.
    const CurrencyUIColorPalette& GetColor(CurrencyType currency) const;

    void Describe(Engine::Fields& fields) override;

private:
    std::map<CurrencyType, CurrencyUIColorPalette> palettes;
};

class BatteryUIColorCollection final : public BaseColorCollection<BatteryUIColorCollection> {
public:
    /// Gives the colour of a battery in the catalogue, if it has that id.
    using BatteryColorLookup = std::function<std::optional<IncomeBoostColor>(const std::string& boostId)>;

    /// Both give null for what they do not know.
    const BatteryUIColorPalette* GetColorPalette(IncomeBoostColor color) const;
    const BatteryUIColorPalette* GetColorPalette(const std::string& boostId, const BatteryColorLookup& catalog) const;
    const BatteryUIColorPalette& Mystery() const { return palettes.at(IncomeBoostColor::Mystery); }

    void Describe(Engine::Fields& fields) override;

private:
    std::map<IncomeBoostColor, BatteryUIColorPalette> palettes;
};

class DailyMissionColorCollection final : public BaseColorCollection<DailyMissionColorCollection> {
public:
    /// Null for an unknown difficulty.
    const DailyMissionColorPalette* GetByDifficulty(DailyMissionDifficulty difficulty) const;

    void Describe(Engine::Fields& fields) override;

private:
    std::map<DailyMissionDifficulty, DailyMissionColorPalette> palettes;
};

class ArtifactResourceColorCollection final : public BaseColorCollection<ArtifactResourceColorCollection> {
public:
    /// An unknown resource looks like water.
    const ArtifactResourceColorPalette& GetPalette(ArtifactResource resource) const;

    void Describe(Engine::Fields& fields) override;

private:
    std::map<ArtifactResource, ArtifactResourceColorPalette> palettes;
};

/// The phases of a mission's progress bar.
class ObjectivesColorCollection final : public BaseColorCollection<ObjectivesColorCollection> {
public:
    const ObjectiveColorPalette& Build() const { return build; }
    const ObjectiveColorPalette& Fuel() const { return fuel; }
    const ObjectiveColorPalette& Complete() const { return complete; }

    void Describe(Engine::Fields& fields) override;

private:
    ObjectiveColorPalette build;
    ObjectiveColorPalette fuel;
    ObjectiveColorPalette complete;
};

class GalaxyRegionColorCollection final : public BaseColorCollection<GalaxyRegionColorCollection> {
public:
    /// A region that is not listed looks unknown.
    const GalaxyRegionColorPalette& GetColorPaletteByRegion(int region) const;
    const GalaxyRegionColorPalette& UnknownRegion() const { return unknownRegion; }

    void Describe(Engine::Fields& fields) override;

private:
    std::vector<GalaxyRegionColorPalette> regions;
    GalaxyRegionColorPalette unknownRegion;
};

namespace ColorCollections {

const BatteryUIColorCollection& Battery();
const CurrencyUIColorCollection& Currency();
const RarityUIColorCollection& WorkerPortrait();
const LootBoxUIColorCollection& LootBox();
const GalaxyRegionColorCollection& GalaxyRegion();
const DailyMissionColorCollection& DailyMission();
const ArtifactResourceColorCollection& ArtifactResource();
const ObjectivesColorCollection& Objectives();

} // namespace ColorCollections
