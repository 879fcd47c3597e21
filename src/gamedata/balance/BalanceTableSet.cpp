/*
 * Gathers one balance set, reading each CSV table through a shared helper and the leaders'
 * settings from JSON, and returns it by value. The hangar rows must be read before the mission
 * tables, because each row's id decides which mission table is read and where it is filed. A CSV
 * table that throws ends the whole load, so the caller never gets a set with that table left out.
 */
#include "gamedata/balance/BalanceTableSet.h"

#include "foundation/data/CSV.h"
#include "foundation/data/DatabaseAssetCollection.h"

namespace {

template <class Record>
void LoadFromPath(const std::string& name, std::vector<Record>& records) {
    try {
        records = CSVParser::ParseFromPath<Record>(name);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to load CSV at: {}{} {}", DatabaseAssetCollection::Folder, name, error.what());
        throw;
    }
}

} // namespace

BalanceTableSet BalanceTableSet::Load(bool isTutorial) {
    const std::string prefix = isTutorial ? "Tutorial" : "";
    BalanceTableSet tables;
    tables.isTutorial = isTutorial;
    LoadFromPath(prefix + "ElevatorCommonBalance", tables.elevatorCommon);
    LoadFromPath(prefix + "DelivererCommonBalance", tables.delivererCommon);
    LoadFromPath(prefix + "EngineerCommonBalance", tables.engineerCommon);
    LoadFromPath(prefix + "ElevatorBaseValues", tables.elevatorBaseValues);
    LoadFromPath(prefix + "DelivererBaseValues", tables.delivererBaseValues);
    LoadFromPath(prefix + "EngineerBaseValues", tables.engineerBaseValues);
    LoadFromPath(prefix + "GameBaseValues", tables.gameBaseValues);
    for (const GameBaseValuesCSV& row : tables.gameBaseValues) {
        // In the tutorial one table of missions serves every hangar.
        const HangarId hangar(row.hangarId);
        // The tutorial's table is read afresh for each row, so every hangar holds its own copy.
        LoadFromPath((isTutorial ? prefix : hangar.ToString()) + "GameCommonBalance", tables.gameCommon[hangar]);
    }
    // These names take no prefix, so both sets share the leaders' tables.
    LoadFromPath("SuperWorkerTeams", tables.superWorkerTeams);
    tables.superWorkerConfigs =
        DatabaseAssetCollection::FromJson<SuperWorkerConfigWrapper>("SuperWorkerBalance").collection;
    return tables;
}
