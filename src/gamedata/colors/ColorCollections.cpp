/*
 * Registers the colour collections with the engine, describes their fields and looks up palettes
 * in them. Collections keyed by an enum share DescribeEach, which puts an entry in the map for
 * each value of the key. Lookups depend on that having happened: for a key without an entry they
 * fall back to a fixed palette or give null. The ColorCollections functions at the end are
 * shortcuts to the one instance of each type.
 */
#include "gamedata/colors/ColorCollections.h"

#include "engine/scene/Registry.h"

#include <cctype>

ENGINE_REGISTER(BatteryUIColorCollection);
ENGINE_REGISTER(CurrencyUIColorCollection);
ENGINE_REGISTER(RarityUIColorCollection);
ENGINE_REGISTER(LootBoxUIColorCollection);
ENGINE_REGISTER(GalaxyRegionColorCollection);
ENGINE_REGISTER(DailyMissionColorCollection);
ENGINE_REGISTER(ArtifactResourceColorCollection);
ENGINE_REGISTER(ObjectivesColorCollection);

namespace {

/// One required field for each value of the key.
template <class Key, class Palette>
void DescribeEach(Engine::Fields& fields, std::map<Key, Palette>& palettes) {
    for (const auto& [key, name] : Engine::EnumEntries<Key>()) {
        // A copy, because the first letter is changed: SpaceDog is listed as spaceDog, with later
        // capitals kept. The name must not be empty.
        std::string fieldName(name);
        fieldName.front() = static_cast<char>(std::tolower(fieldName.front()));
        // The index operator creates a missing palette, so after Describe a lookup misses only for
        // values that EnumEntries does not list.
        fields(fieldName, palettes[key]);
    }
}

} // namespace

const CurrencyUIColorPalette& CurrencyUIColorCollection::GetColor(CurrencyType currency) const {
    // The fallback must itself be in the map. Before Describe has filled it, at() throws
    // std::out_of_range.
    return palettes.at(palettes.contains(currency) ? currency : CurrencyType::Soft);
}

void CurrencyUIColorCollection::Describe(Engine::Fields& fields) {
    DescribeEach(fields, palettes);
}

const BatteryUIColorPalette* BatteryUIColorCollection::GetColorPalette(IncomeBoostColor color) const {
    // The pointer leads into the map, which keeps ownership. Adding other entries to a std::map
    // does not move it.
    return palettes.contains(color) ? &palettes.at(color) : nullptr;
}

const BatteryUIColorPalette* BatteryUIColorCollection::GetColorPalette(const std::string& boostId,
                                                                       const BatteryColorLookup& catalog) const {
    // These ids are settled here, and the catalogue is not asked about them even if it knows them.
    static const std::map<std::string, IncomeBoostColor> Uncatalogued{
        {"shop_mystery_battery_container", IncomeBoostColor::Mystery},
        {"InstantBoost", IncomeBoostColor::SpaceDog},
        {"RouletteBoost", IncomeBoostColor::Gear},
    };
    const auto color = Uncatalogued.contains(boostId) ? Uncatalogued.at(boostId) : catalog(boostId);
    // Null has two causes: the catalogue gave no colour, or the colour has no palette.
    return color ? GetColorPalette(*color) : nullptr;
}

void BatteryUIColorCollection::Describe(Engine::Fields& fields) {
    DescribeEach(fields, palettes);
}

const DailyMissionColorPalette* DailyMissionColorCollection::GetByDifficulty(DailyMissionDifficulty difficulty) const {
    return palettes.contains(difficulty) ? &palettes.at(difficulty) : nullptr;
}

void DailyMissionColorCollection::Describe(Engine::Fields& fields) {
    DescribeEach(fields, palettes);
}

const ArtifactResourceColorPalette& ArtifactResourceColorCollection::GetPalette(ArtifactResource resource) const {
    // Water has to be present, as at() throws when the fallback is missing too.
    return palettes.at(palettes.contains(resource) ? resource : ArtifactResource::Water);
}

void ArtifactResourceColorCollection::Describe(Engine::Fields& fields) {
    DescribeEach(fields, palettes);
}

void ObjectivesColorCollection::Describe(Engine::Fields& fields) {
    fields("build", build);
    fields("fuel", fuel);
    fields("complete", complete);
}

const GalaxyRegionColorPalette& GalaxyRegionColorCollection::GetColorPaletteByRegion(int region) const {
    // The signed std::ssize keeps a negative region from being compared as a huge unsigned number.
    // With three regions, 0 to 2 are found, while -1 and 3 look unknown.
    return region >= 0 && region < std::ssize(regions) ? regions[static_cast<std::size_t>(region)] : unknownRegion;
}

void GalaxyRegionColorCollection::Describe(Engine::Fields& fields) {
    fields("regions", regions);
    fields("unknownRegion", unknownRegion);
}

const BatteryUIColorCollection& ColorCollections::Battery() {
    return BatteryUIColorCollection::Instance();
}

const CurrencyUIColorCollection& ColorCollections::Currency() {
    return CurrencyUIColorCollection::Instance();
}

const RarityUIColorCollection& ColorCollections::WorkerPortrait() {
    return RarityUIColorCollection::Instance();
}

const LootBoxUIColorCollection& ColorCollections::LootBox() {
    return LootBoxUIColorCollection::Instance();
}

const GalaxyRegionColorCollection& ColorCollections::GalaxyRegion() {
    return GalaxyRegionColorCollection::Instance();
}

const DailyMissionColorCollection& ColorCollections::DailyMission() {
    return DailyMissionColorCollection::Instance();
}

const ArtifactResourceColorCollection& ColorCollections::ArtifactResource() {
    return ArtifactResourceColorCollection::Instance();
}

const ObjectivesColorCollection& ColorCollections::Objectives() {
    return ObjectivesColorCollection::Instance();
}
