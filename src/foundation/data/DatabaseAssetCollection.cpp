#include "foundation/data/DatabaseAssetCollection.h"

#include "engine/assets/Asset.h"

#include <fmt/format.h>

std::string DatabaseAssetCollection::Get(std::string_view databaseName) {
    for (const std::string_view extension : {"csv", "json"}) {
        if (auto text = Engine::Assets::ReadText(fmt::format("{}{}.{}", Folder, databaseName, extension))) {
            return std::move(*text);
        }
    }
    throw Engine::InvalidOperation(fmt::format("There is no table named {}{}.", Folder, databaseName));
}
