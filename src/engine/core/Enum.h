#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// An enumeration's one name table is returned by a function beside it:
///
///     inline Engine::EnumTable<Side> NamesOf(Side) { using enum Side; return {{Left, "Left"}, {Right, "Right"}}; }
///
/// Assets then write the names, and stored JSON the numbers.
template <class E>
using EnumTable = std::vector<EnumEntry<E>>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOf(value); };

template <NamedEnum E>
const EnumTable<E>& EnumEntries() {
    static const EnumTable<E> table = NamesOf(E{});
    return table;
}

/// A value without a name shows as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
