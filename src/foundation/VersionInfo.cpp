/*
 * Fills a VersionInfo from a JSON asset whose path is built from FILE_NAME, with Describe naming
 * the stored field.
 */
#include "foundation/VersionInfo.h"

#include "engine/assets/Asset.h"

#include <fmt/format.h>

VersionInfo VersionInfo::LoadVersionInfo() {
    VersionInfo info;
    if (const auto json = Engine::Assets::ReadText(fmt::format("GameData/{}.json", FILE_NAME))) {
        Engine::FromJson(*json, info);
    }
    return info;
}

void VersionInfo::Describe(Engine::Fields& fields) {
    fields("buildNumber", buildNumber);
}
