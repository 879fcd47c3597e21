/*
 * Keeps the hangars in one vector sorted by id, with an index by region that points into it.
 * Neighbours are found by stepping a pointer along that vector, so the order of ids is the order
 * of progress. The vector must not grow, shrink or be reordered after construction, or the index
 * and every pointer handed out would go wrong.
 */
#include "gamedata/balance/HangarBalance.h"

#include "engine/core/Errors.h"
#include "engine/text/Localization.h"

#include <algorithm>

std::string HangarBalance::LocalizedHangarName() const {
    return Engine::Localization::Translate(row.hangarName);
}

std::string HangarBalance::LocalizedRegionName() const {
    return Engine::Localization::Translate(row.regionName);
}

std::string HangarBalance::ToString() const {
    // Prints the untranslated terms, so the text does not vary with the language.
    return fmt::format("Hangar={}, BaseResourcesGoal={}, RocketsToUnlock={}, UnlockCost={}, HangarName={}, "
                       "PlanetName={}, RegionName={}, RegionId={}, GeneratedResource={}",
                       hangarId, row.baseResourcesGoal, row.rocketsToUnlock, UnlockCost(), row.hangarName,
                       row.planetName, row.regionName, row.regionId, Engine::EnumName(row.resourceType));
}

HangarBalanceDatabase::HangarBalanceDatabase(std::span<const GameBaseValuesCSV> rows)
    : hangars(rows.begin(), rows.end()) {
    // Sorting comes first for two reasons: the check for duplicates compares neighbours only, and
    // sorting later would put other hangars behind the pointers kept by region.
    std::ranges::sort(hangars, {}, &HangarBalance::HangarId);
    if (const auto twice = std::ranges::adjacent_find(hangars, {}, &HangarBalance::HangarId); twice != hangars.end()) {
        throw Engine::DataError(fmt::format("The hangar {} is listed twice.", twice->HangarId()));
    }
    // Both lists of a region are filled in step, so the same index means the same hangar in each,
    // and both follow the order of ids.
    for (const HangarBalance& hangar : hangars) {
        Region& region = regions[hangar.RegionId()];
        region.hangars.push_back(&hangar);
        region.ids.push_back(hangar.HangarId());
    }
}

const std::vector<const HangarBalance*>* HangarBalanceDatabase::GetHangarsBalanceByRegion(int region) const {
    return regions.contains(region) ? &regions.at(region).hangars : nullptr;
}

const std::vector<HangarId>* HangarBalanceDatabase::GetHangarsIdByRegion(int region) const {
    return regions.contains(region) ? &regions.at(region).ids : nullptr;
}

const HangarBalance* HangarBalanceDatabase::GetHangarBalance(HangarId hangar) const {
    // Compares ids one by one, so an unknown hangar simply runs to the end and gives null.
    const auto found = std::ranges::find(hangars, hangar, &HangarBalance::HangarId);
    return found == hangars.end() ? nullptr : &*found;
}

const HangarBalance* HangarBalanceDatabase::GetNextHangar(HangarId hangar) const {
    const HangarBalance* found = GetHangarBalance(hangar);
    // A hangar that was found proves the vector is not empty, which back() requires. With hangars
    // A, B and C in order, B gives C, while C and an unknown hangar both give null.
    return found && found != &hangars.back() ? found + 1 : nullptr;
}

const HangarBalance* HangarBalanceDatabase::GetPreviousHangar(HangarId hangar) const {
    const HangarBalance* found = GetHangarBalance(hangar);
    return found && found != &hangars.front() ? found - 1 : nullptr;
}

int HangarBalanceDatabase::GetRegion(HangarId hangar) const {
    if (const HangarBalance* found = GetHangarBalance(hangar)) {
        return found->RegionId();
    }
    // A plain number cannot say that the hangar is missing, so this lookup throws where the others
    // return null.
    throw std::out_of_range(fmt::format("There is no hangar {}.", hangar));
}
