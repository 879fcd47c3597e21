/*
 * Keeps the preferences as a map of strings that is read from its JSON file at first use and then
 * served from memory. Changes only raise a flag, and Commit() hands a snapshot to the worker to be
 * written.
 */
#include "engine/system/Preferences.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

#include <charconv>

namespace Engine::Preferences {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

std::optional<Entries> loaded;
bool hasChanged = false;

std::filesystem::path File() {
    return Application::DataFolder() / "Preferences.json";
}

Entries& All() {
    if (!loaded) {
        try {
            loaded = FromJson<Entries>(ReadOrSetAside(File()).value_or("{}"), {.isStored = true});
        } catch (const std::exception& error) {
            Log::Warning("The stored preferences cannot be read, and start empty: {}", error.what());
            // An empty map counts as loaded, so the file is not read, and the warning not
            // repeated, at each use.
            loaded.emplace();
        }
    }
    return *loaded;
}

} // namespace

bool Has(std::string_view key) {
    return All().contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = All().find(key);
    return found == All().end() ? std::string(fallback) : found->second;
}

int GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    // Text that is no number, or one too large for an int, leaves `fallback` as it was.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void SetString(std::string_view key, std::string value) {
    // Has() tells a missing key from one that holds an empty string, for which GetString() gives
    // the same.
    hasChanged |= !Has(key) || GetString(key) != value;
    All()[std::string(key)] = std::move(value);
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Delete(std::string_view key) {
    hasChanged |= All().erase(std::string(key)) > 0;
}

void DeleteAll() {
    All().clear();
    hasChanged = true;
}

void Commit() {
    if (std::exchange(hasChanged, false)) {
        Worker::Post([file = File(), json = ToJson(All())] { Files().WriteAtomically(file, json); });
    }
}

void Unload() {
    loaded.reset();
    hasChanged = false;
}

} // namespace Engine::Preferences
