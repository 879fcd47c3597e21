#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

/// Gives the value of an enumeration that has a number, named or not. Throws std::overflow_error for a number that
/// does not fit.
template <class T>
    requires std::is_enum_v<T>
struct EnumConverter {
    static constexpr T Convert(int number) { return ConvertLong(number); }

    static constexpr T ConvertLong(std::int64_t number) {
        if (!std::in_range<std::underlying_type_t<T>>(number)) {
            throw std::overflow_error("The number does not fit the enumeration.");
        }
        return static_cast<T>(number);
    }
};
