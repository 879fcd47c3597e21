/*
 * Remembers which cloud object a save was last matched with and decides whether the cloud's copy
 * now differs. Update copies the cloud's state in, and the comparisons later hold that snapshot
 * against newer cloud metadata. Custom entries live in two parallel lists, where a key and its
 * value share an index.
 */
#include "persistence/GameSaveMetadata.h"

#include "engine/core/Log.h"
#include "platform/CloudObjectMetadata.h"

// hasValue stays false: knowing the device does not count as having met the cloud.
GameSaveMetadata::GameSaveMetadata(std::string deviceId)
    : customDataKeys{std::string(DEVICE_ID_KEY)}, customDataValues{std::move(deviceId)} {}

void GameSaveMetadata::Update(const CloudObjectMetadata& cloud) {
    hasValue = true;
    name = cloud.name;
    creationTime = cloud.creationTime;
    updatedTime = cloud.updatedTime;
    // Old entries go first, the device id included, so afterwards the device is whichever one the
    // cloud object names.
    customDataKeys.clear();
    customDataValues.clear();
    for (const auto& [key, value] : cloud.customData) {
        customDataKeys.push_back(key);
        customDataValues.push_back(value);
    }
}

std::optional<std::string> GameSaveMetadata::TryGetCustomData(std::string_view key) const {
    const auto found = std::ranges::find(customDataKeys, key);
    if (found == customDataKeys.end()) {
        return std::nullopt;
    }
    // The key's position picks the value, so both lists must stay equally long.
    return customDataValues.at(static_cast<std::size_t>(found - customDataKeys.begin()));
}

bool GameSaveMetadata::IsOlderThanCloud(const GameSaveMetadata* cloud) const {
    // Equal times do not count as older: 10:00 against 10:05 does, 10:05 against 10:05 does not.
    return cloud && cloud->hasValue && updatedTime < cloud->updatedTime;
}

bool GameSaveMetadata::CloudDeviceChanged(const GameSaveMetadata* cloud) const {
    if (!cloud || !cloud->hasValue) {
        return false;
    }
    const std::optional<std::string> device = TryGetCustomData(DEVICE_ID_KEY);
    if (!device && hasValue) {
        Engine::Log::Error("Device metadata missing!");
    }
    // Compares optionals, so a cloud copy without a device entry counts as changed when this save
    // has one. A save without a device never does.
    return device && device != cloud->TryGetCustomData(DEVICE_ID_KEY);
}

bool GameSaveMetadata::ConflictsWithCloud(const GameSaveMetadata* cloud) const {
    // Both checks run before the result is combined, so the log shows both answers even when the
    // first would settle it.
    const bool isOlder = IsOlderThanCloud(cloud);
    const bool hasDeviceChanged = CloudDeviceChanged(cloud);
    Engine::Log::Info("IsOlderThan {} DeviceChanged {}", isOlder, hasDeviceChanged);
    Engine::Log::Info("localtime: {} cloudTime: {}", updatedTime.ToString(),
                      cloud ? cloud->updatedTime.ToString() : "");
    return isOlder || hasDeviceChanged;
}

void GameSaveMetadata::Describe(Engine::Fields& fields) {
    fields("hasValue", hasValue);
    fields("name", name);
    // Despite their keys, both times are binary dates.
    fields("creationTimeMillis", creationTime);
    fields("updatedtimeMillis", updatedTime);
    fields("customDataKeys", customDataKeys);
    fields("customDataValues", customDataValues);
    if (fields.IsReading()) {
        // Trims both lists to the shorter one, so three keys with two values leave two pairs and
        // no lookup runs past the end.
        const std::size_t pairs = std::min(customDataKeys.size(), customDataValues.size());
        customDataKeys.resize(pairs);
        customDataValues.resize(pairs);
    }
}
