/*
 * Keeps one table per kind of entry, filled by ENGINE_REGISTER during static initialisation and
 * searched by name afterwards. A component and an asset may therefore share a name, but two of one
 * kind may not.
 */
#include "engine/scene/Registry.h"

namespace Engine::Registry {
namespace {

template <class Entry>
std::map<std::string_view, Entry>& Table() {
    // Built on first use, because registrations in other source files may run before this file's
    // own statics. The keys are views, so the names must outlive the table, as the macro's
    // literals do.
    static std::map<std::string_view, Entry> table;
    return table;
}

template <class Entry>
void Insert(std::string_view name, const Entry& entry) {
    if (!Table<Entry>().emplace(name, entry).second) {
        throw InvalidOperation("Two classes are registered as " + std::string(name));
    }
}

} // namespace

void AddComponent(std::string_view name, ComponentMaker make) {
    Insert(name, make);
}

void AddAsset(std::string_view name, const Assets::Kind& kind) {
    Insert(name, kind);
}

ComponentMaker FindComponent(std::string_view name) {
    const auto found = Table<ComponentMaker>().find(name);
    return found == Table<ComponentMaker>().end() ? nullptr : found->second;
}

const Assets::Kind* FindAsset(std::string_view name) {
    const auto found = Table<Assets::Kind>().find(name);
    return found == Table<Assets::Kind>().end() ? nullptr : &found->second;
}

} // namespace Engine::Registry
