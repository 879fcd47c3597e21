#pragma once

#include "platform/RemoteValues.h"

namespace Engine {
class Fields;
}

/// Serves the optional file RemoteValues.json of the cloud folder, and keeps what it fetched in the data folder.
/// It obeys the conditions "network" and "remote", which can also be "throttled".
class LocalRemoteValues final : public IRemoteValues {
public:
    void SetDefaults(std::map<std::string, std::string> newDefaults) override { defaults = std::move(newDefaults); }
    Engine::Task<std::optional<FetchFailureReason>> FetchAsync() override;
    bool ActivateFetched() override;
    std::string GetValue(const std::string& key) override;

private:
    using Values = std::map<std::string, std::string>;

    struct Cache {
        std::optional<Values> fetched;
        /// None until the first activation.
        std::optional<Values> active;

        void Describe(Engine::Fields& fields);
    };

    static Values ReadPublished();
    Cache& LoadedCache();
    void StoreCache();

    Values defaults;
    std::optional<Cache> cache;
};
