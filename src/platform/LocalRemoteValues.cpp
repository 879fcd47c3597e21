/*
 * Imitates a remote configuration service with a JSON file in the cloud folder. FetchAsync reads
 * the file into the cache as fetched values, ActivateFetched makes them active, and GetValue sees
 * only active values and the defaults. The cache is loaded on first use and written back after
 * each change, so fetched values that were not yet activated survive a restart.
 */
#include "platform/LocalRemoteValues.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"

namespace {

std::filesystem::path CachePath() {
    return Engine::Application::DataFolder() / "RemoteValuesCache.json";
}

} // namespace

Engine::Task<std::optional<FetchFailureReason>> LocalRemoteValues::FetchAsync() {
    co_await Engine::NextFrame();
    // Tested before the network, so a throttled service is reported as such even when the network
    // is down.
    if (Platform::Condition("remote") == "throttled") {
        co_return FetchFailureReason::Throttled;
    }
    if (!Platform::IsWorking("network") || !Platform::IsWorking("remote")) {
        co_return FetchFailureReason::Error;
    }
    try {
        // The worker's job builds its own map and touches no member; the cache changes only after
        // it has finished. If it throws, values fetched earlier stay as they were.
        Values published = co_await Engine::Worker::Run(&ReadPublished);
        LoadedCache().fetched = std::move(published);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The remote values could not be read: {}", error.what());
        co_return FetchFailureReason::Invalid;
    }
    StoreCache();
    co_return std::nullopt;
}

bool LocalRemoteValues::ActivateFetched() {
    // Takes the fetched values out, so a second call without a new fetch finds none and returns
    // false.
    auto fetched = std::exchange(LoadedCache().fetched, std::nullopt);
    if (!fetched) {
        return false;
    }
    // As the service does, it reports only values that were not active already: the same values fetched again change
    // nothing, and no one need hear of them.
    const bool isNew = fetched != cache->active;
    // Must follow the comparison, because the move empties what was compared.
    cache->active = std::move(fetched);
    StoreCache();
    return isNew;
}

std::string LocalRemoteValues::GetValue(const std::string& key) {
    static const Values none;
    const std::optional<Values>& active = LoadedCache().active;
    // Active values come first and hide a default with the same key, even if their text is empty.
    // A key found in neither gives an empty string.
    for (const Values* values : {active ? &*active : &none, static_cast<const Values*>(&defaults)}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

LocalRemoteValues::Values LocalRemoteValues::ReadPublished() {
    const auto json = Engine::Files().Read(Engine::Application::CloudFolder() / "RemoteValues.json");
    const Engine::Data published = json ? Engine::Data::FromJson(*json) : Engine::Data();
    Values values;
    for (const auto& [key, value] : published.AsMap()) {
        // Whoever edits the file may write a number or a record as it is, instead of quoting it.
        values[key] = value.IsText() ? value.AsText() : value.ToJson();
    }
    return values;
}

LocalRemoteValues::Cache& LocalRemoteValues::LoadedCache() {
    if (!cache) {
        try {
            // Without a stored file the text "{}" is read, which leaves both sets of values
            // absent. Unreadable content ends the same way, with a warning, and is not tried
            // again.
            cache = Engine::FromJson<Cache>(Engine::ReadOrSetAside(CachePath()).value_or("{}"), {.isStored = true});
        } catch (const std::exception& error) {
            Engine::Log::Warning("The stored remote values are dropped: {}", error.what());
            cache = Cache();
        }
    }
    return *cache;
}

void LocalRemoteValues::StoreCache() {
    // The text is made before the job is posted and travels with it, so the worker never reads the
    // cache while it changes. The cache must be loaded by then, as both callers ensure.
    Engine::Worker::Post([path = CachePath(), json = Engine::ToJson(*cache)] {
        try {
            Engine::Files().WriteAtomically(path, json);
        } catch (const std::system_error& error) {
            Engine::Log::Warning("The remote values could not be stored: {}", error.what());
        }
    });
}

void LocalRemoteValues::Cache::Describe(Engine::Fields& fields) {
    // These names are the keys in the stored file; under a new name, values stored earlier would
    // not be found.
    fields("fetched", fetched);
    fields("active", active);
}
