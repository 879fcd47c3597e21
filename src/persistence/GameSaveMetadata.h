#pragma once

#include "engine/core/Fields.h"

struct CloudObjectMetadata;

/// Where a save comes from, and when it last met its cloud copy. Until it has, it only names its device.
class GameSaveMetadata {
public:
    static constexpr std::string_view DEVICE_ID_KEY = "Device Id";
    static constexpr std::string_view USER_ID_KEY = "User Id";

    GameSaveMetadata() = default;
    explicit GameSaveMetadata(std::string deviceId);
    explicit GameSaveMetadata(const CloudObjectMetadata& cloud) { Update(cloud); }

    /// Takes over the cloud object's name, times and entries.
    void Update(const CloudObjectMetadata& cloud);

    /// Whether the save has met its cloud copy.
    bool HasValue() const { return hasValue; }
    /// Whether that cloud copy was this user's.
    bool IsSyncedWith(std::string_view userId) const { return hasValue && UserId() == userId; }
    const std::string& Name() const { return name; }
    Engine::DateTime CreationTimeUtc() const { return creationTime; }
    Engine::DateTime UpdatedTimeUtc() const { return updatedTime; }

    std::optional<std::string> TryGetCustomData(std::string_view key) const;
    /// Empty when there is no such entry.
    std::string GetCustomData(std::string_view key) const { return TryGetCustomData(key).value_or(""); }
    std::string DeviceId() const { return GetCustomData(DEVICE_ID_KEY); }
    std::string UserId() const { return GetCustomData(USER_ID_KEY); }

    /// A cloud copy that is missing or was never filled in conflicts with nothing.
    bool IsOlderThanCloud(const GameSaveMetadata* cloud) const;
    bool CloudDeviceChanged(const GameSaveMetadata* cloud) const;
    bool ConflictsWithCloud(const GameSaveMetadata* cloud) const;

    void Describe(Engine::Fields& fields);

private:
    bool hasValue = false;
    std::string name;
    Engine::DateTime creationTime;
    Engine::DateTime updatedTime;
    std::vector<std::string> customDataKeys;
    std::vector<std::string> customDataValues;
};
