#pragma once

#include "foundation/HangarId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class SkillUpgradeInfoList;

/// Named values that an owned item carries, in the order in which they were first set. They are saved as two parallel
/// lists of texts, each value tagged with its type: "System.Int32|3", "HangarId|P0H2".
class CustomProperties {
public:
    /// A skill list is shared, because its leader keeps changing it after it has been stored.
    using Value =
        std::variant<std::int32_t, std::int64_t, bool, std::string, HangarId, std::shared_ptr<SkillUpgradeInfoList>>;

    std::size_t Count() const { return entries.size(); }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    /// Null when the key has no value.
    const Value* Find(std::string_view key) const;

    /// Throws std::bad_variant_access when the stored value has another type.
    template <class T>
    T GetOrDefault(std::string_view key, T defaultValue) const {
        const Value* value = Find(key);
        return value ? std::get<T>(*value) : defaultValue;
    }

    /// Lists the two saved keys among the owner's own.
    void Describe(Engine::Fields& fields);

private:
    struct Entry {
        std::string key;
        Value value;
    };

    std::vector<Entry> entries;
};
