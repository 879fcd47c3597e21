#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>

namespace Engine {

/// One argument of Format(): a text, a number, a flag ("True", "False"), a named enumeration or anything with a
/// ToString().
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string(argument ? "True" : "False");
        } else if constexpr (std::integral<T>) {
            value = static_cast<std::int64_t>(argument);
        } else if constexpr (std::floating_point<T>) {
            value = argument;
        } else if constexpr (NamedEnum<T>) {
            value = EnumName(argument);
        } else if constexpr (requires { argument.ToString(); }) {
            value = argument.ToString();
        } else {
            value = std::string(argument);
        }
    }

    /// The styles for numbers are D2, N0, F1, P0 and pictures such as "00", "0.00" or "0.##". Without one a float
    /// shows 7 significant digits and a double 15. Halves round away from zero, and the C locale plays no part.
    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> value;
};

/// Fills a pattern such as "{0} of {1:N0}"; "{{" is a brace. Throws std::invalid_argument for a broken pattern.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::initializer_list<FormatArgument>{FormatArgument(args)...});
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
    return value.ToString(style);
}

} // namespace Engine
