#pragma once

#include "engine/core/Fields.h"

#include <map>
#include <vector>

/// A pair of texts that is stored as {"key", "value"}.
struct DictionaryStringEntry {
    std::string key;
    std::string value;

    void Describe(Engine::Fields& fields) {
        fields("key", key);
        fields("value", value);
    }
};

/// A map that is stored as two parallel lists, "keys" and "values". Lists that do not pair up fail the whole read.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value, std::less<>> {
public:
    void Describe(Engine::Fields& fields) {
        std::vector<Key> keys;
        std::vector<Value> values;
        if (fields.IsWriting()) {
            for (const auto& [key, value] : *this) {
                keys.push_back(key);
                values.push_back(value);
            }
        }
        fields("keys", keys);
        fields("values", values);
        if (fields.IsReading()) {
            Assign(std::move(keys), std::move(values));
        }
    }

private:
    void Assign(std::vector<Key> keys, std::vector<Value> values) {
        if (values.size() < keys.size()) {
            throw Engine::DataError("A stored dictionary has fewer values than keys.");
        }
        this->clear();
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (!this->emplace(std::move(keys[index]), std::move(values[index])).second) {
                throw Engine::DataError("A stored dictionary has the same key twice.");
            }
        }
    }
};
