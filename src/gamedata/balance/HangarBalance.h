#pragma once

#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "gamedata/balance/BalanceTables.h"

#include <map>
#include <span>
#include <vector>

/// A hangar's names, its place in the galaxy and what opens it.
class HangarBalance {
public:
    explicit HangarBalance(GameBaseValuesCSV newRow) : row(std::move(newRow)), hangarId(row.hangarId) {}

    ::HangarId HangarId() const { return hangarId; }
    int RegionId() const { return row.regionId; }
    double BaseResourcesGoal() const { return row.baseResourcesGoal; }
    ArtifactResource GeneratedResource() const { return row.resourceType; }
    /// The launches, in all hangars together, after which this one can be bought.
    int RocketsToUnlock() const { return row.rocketsToUnlock; }
    Number UnlockCost() const { return Number(row.unlockCost); }

    const std::string& PlanetName() const { return row.planetName; }
    /// Terms, and their translations into the current language.
    const std::string& HangarName() const { return row.hangarName; }
    const std::string& RegionName() const { return row.regionName; }
    std::string LocalizedHangarName() const;
    std::string LocalizedRegionName() const;

    std::string ToString() const;

private:
    GameBaseValuesCSV row;
    ::HangarId hangarId;
};

/// All hangars in the order in which they open, which is that of their ids. Lookups give null for what is not there.
class HangarBalanceDatabase {
public:
    /// Throws for an id that is malformed or listed twice.
    explicit HangarBalanceDatabase(std::span<const GameBaseValuesCSV> rows);
    HangarBalanceDatabase(const HangarBalanceDatabase&) = delete;
    HangarBalanceDatabase& operator=(const HangarBalanceDatabase&) = delete;

    const std::vector<HangarBalance>& GetAllHangarsBalance() const { return hangars; }
    const std::vector<const HangarBalance*>* GetHangarsBalanceByRegion(int region) const;
    const std::vector<HangarId>* GetHangarsIdByRegion(int region) const;

    const HangarBalance* GetHangarBalance(HangarId hangar) const;
    const HangarBalance* GetNextHangar(HangarId hangar) const;
    const HangarBalance* GetPreviousHangar(HangarId hangar) const;
    /// Throws std::out_of_range for an unknown hangar.
    int GetRegion(HangarId hangar) const;

private:
    struct Region {
        std::vector<const HangarBalance*> hangars;
        std::vector<HangarId> ids;
    };

    std::vector<HangarBalance> hangars;
    std::map<int, Region> regions;
};
