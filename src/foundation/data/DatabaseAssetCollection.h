#pragma once

#include "engine/core/Fields.h"

/// The CSV and JSON tables in assets/GameData, by their names without the extension.
namespace DatabaseAssetCollection {

inline constexpr std::string_view Folder = "GameData/";

/// Reads the file at each call. Throws InvalidOperation when there is no such table.
std::string Get(std::string_view databaseName);

template <class T>
T FromJson(std::string_view databaseName) {
    return Engine::FromJson<T>(Get(databaseName));
}

} // namespace DatabaseAssetCollection
