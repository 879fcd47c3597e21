#pragma once

#include "engine/assets/Asset.h"

/// The CSV and JSON tables in assets/GameData, by their names without the extension.
namespace DatabaseAssetCollection {

inline constexpr std::string_view Folder = "GameData/";

/// Reads the file at each call. Throws InvalidOperation when there is no such table.
std::string Get(std::string_view databaseName);

/// A JSON table, read at each call as strictly as an asset: a fault throws DataError with the file and the keys.
template <class T>
T FromJson(std::string_view databaseName) {
    return Engine::Assets::ReadJson<T>(std::string(Folder) + std::string(databaseName) + ".json");
}

} // namespace DatabaseAssetCollection
