/*
 * Holds the parts of reading and writing numbers that the codec templates share, and the path that
 * names a value in the log. Strict reading throws on a bad number, while stored data is mended and
 * logged, so that one bad value does not lose the rest. Integers are moved to the nearest limit,
 * but floating-point numbers keep their current value.
 */
#include "engine/core/Codec.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

/// The number that the data holds, whole or not, or nothing when it holds no number.
std::optional<double> NumberIn(const Data& data) {
    try {
        return data.AsDouble();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The value as the log shows it.
std::string Shown(const Data& data) {
    return data.Visit([](const auto& value) -> std::string {
        using Held = std::decay_t<decltype(value)>;
        if constexpr (std::same_as<Held, std::monostate>) {
            return "null";
        } else if constexpr (std::same_as<Held, std::string>) {
            return fmt::format("\"{}\"", value);
        } else if constexpr (std::is_arithmetic_v<Held>) {
            return fmt::format("{}", value);
        } else {
            return "a list or record";
        }
    });
}

} // namespace

ReadContext ReadContext::Member(std::string_view name) const {
    ReadContext member = *this;
    // Only a pointer to this context is kept, and the key is a view, so both must outlive the
    // member. Contexts therefore suit nested calls, not storage.
    member.outer = this;
    member.key = name;
    return member;
}

ReadContext ReadContext::Item(std::size_t position) const {
    // An empty key is what tells Path to write the index: "inventory", then item 2, then "Uses"
    // gives "inventory[2].Uses".
    ReadContext item = Member({});
    item.index = position;
    return item;
}

std::string ReadContext::Path() const {
    if (!outer) {
        return {};
    }
    std::string path = outer->Path();
    if (key.empty()) {
        return fmt::format("{}[{}]", path, index);
    }
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

namespace Detail {

std::int64_t ReadInteger(const Data& data, std::int64_t least, std::int64_t most, std::int64_t current,
                         const ReadContext& context) {
    if (!context.isStored) {
        const std::int64_t integer = data.AsInteger();
        if (integer < least || integer > most) {
            data.Fail("the number is out of range");
        }
        return integer;
    }
    std::int64_t integer = 0;
    bool isBeyondReach = false;
    try {
        // A whole number is taken as it is, beyond the reach of a double's precision.
        integer = data.AsInteger();
    } catch (const DataError&) {
        const std::optional<double> number = NumberIn(data);
        if (!number || std::isnan(*number)) {
            Log::Warning("The stored {} was {}, which is no number, so it stays {}", context.Path(), Shown(data),
                         current);
            return current;
        }
        // A number 2^63 or more from zero, or the text of a number that is not whole: "1e308", "-Infinity", "2.5".
        isBeyondReach = std::abs(*number) >= 0x1p63;
        integer = !isBeyondReach ? static_cast<std::int64_t>(*number)
                  : *number < 0  ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
    }
    const std::int64_t nearest = std::clamp(integer, least, most);
    // A stored 300 for a field that ends at 255 becomes 255 and is logged. For a 64-bit field,
    // 1e308 has already been set to the limit and clamping changes nothing, so only the flag
    // reveals it.
    if (nearest != integer || isBeyondReach) {
        Log::Warning("The stored {} was {}, which cannot be, so it is {} now", context.Path(), Shown(data), nearest);
    }
    return nearest;
}

double ReadFinite(const Data& data, double current, double most, const ReadContext& context) {
    const std::optional<double> number = context.isStored ? NumberIn(data) : data.AsDouble();
    // Any comparison with NaN is false, so NaN falls through here together with infinity and
    // numbers that are too large.
    if (number && std::abs(*number) <= most) {
        return *number;
    }
    if (!context.isStored) {
        data.Fail(data.IsText() ? fmt::format("expected a finite number, not '{}'", data.AsText())
                                : "the number is out of range");
    }
    // The game writes an endless number only where the field holds it already, such as a goal not yet set.
    if (!number || *number != current) {
        Log::Warning("The stored {} was {}, which {}, so it stays {}", context.Path(), Shown(data),
                     number && !std::isnan(*number) ? "cannot be" : "is no number", current);
    }
    return current;
}

double Widen(float value) {
    char digits[32];
    double widened = value;
    // Writes the shortest digits that lead back to the same float, then reads them as a double. A
    // plain conversion of 0.1f would give 0.10000000149011612 instead.
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    return widened;
}

void ReadComponents(const Data& data, float* components, int count) {
    if (!data.IsList()) {
        std::fill_n(components, count, data.AsFloat());
    } else if (std::ssize(data.AsList()) <= count) {
        std::ranges::transform(data.AsList(), components, &Data::AsFloat);
    } else {
        data.Fail("expected at most " + std::to_string(count) + " numbers");
    }
}

Data WriteComponents(const float* components, int count) {
    Data::List items;
    std::transform(components, components + count, std::back_inserter(items),
                   [](float component) { return Data(Widen(component)); });
    return Data(std::move(items));
}

} // namespace Detail
} // namespace Engine
