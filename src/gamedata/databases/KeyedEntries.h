#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

#include <map>

/// A designer's entries, which an asset writes as a map from the key's name to the entry.
template <class Key, class Entry>
using KeyedEntries = std::map<Key, Entry, std::less<>>;

/// Null when there is no such key.
template <class Key, class Entry, class Wanted>
const Entry* FindEntry(const KeyedEntries<Key, Entry>& entries, const Wanted& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

/// Throws InvalidOperation when there is no such key.
template <class Key, class Entry, class Wanted>
const Entry& RequireEntry(const KeyedEntries<Key, Entry>& entries, const Wanted& key) {
    if (const Entry* entry = FindEntry(entries, key)) {
        return *entry;
    }
    throw Engine::InvalidOperation(Engine::Format("No {0} is listed for {1}.", Engine::TypeName(typeid(Entry)), key));
}
