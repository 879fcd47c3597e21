/*
 * Converts the nodes of the value tree and reports those that do not fit. AsBool, AsInteger and
 * AsDouble try the stored types that they can use, then a text; what is left goes through Expected
 * to Fail, which throws with the node's place. Lists and maps sit behind shared pointers to const,
 * so copies of a node share them.
 */
#include "engine/core/Data.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// Takes a number only if it uses up the entire text, so "12px", an empty text and a number out of
// T's range give nothing. A leading plus is skipped because from_chars accepts none.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
    return stop == end && error == std::errc() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void Expected(const Data& data, std::string_view what) {
    data.Fail(data.IsText() ? fmt::format("expected {}, not '{}'", what, data.AsText())
                            : fmt::format("expected {}", what));
}

} // namespace

Data::Data(List items) : value(std::make_shared<const List>(std::move(items))) {}

Data::Data(Map members) : value(std::make_shared<const Map>(std::move(members))) {}

bool Data::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    if (!IsText() || (AsText() != "true" && AsText() != "false")) {
        Expected(*this, "true or false");
    }
    return AsText() == "true";
}

std::int64_t Data::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    // Fractions are cut toward zero, so 2.9 gives 2, whereas the text "2.9" is refused below. The
    // bound keeps the cast defined, and NaN fails the comparison.
    if (const auto* number = std::get_if<double>(&value); number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    if (const auto parsed = IsText() ? ParseWhole<std::int64_t>(AsText()) : std::nullopt) {
        return *parsed;
    }
    Expected(*this, "a whole number or a known name");
}

double Data::AsDouble() const {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    // This also reads "Infinity", "-Infinity" and "NaN".
    if (const auto parsed = IsText() ? ParseWhole<double>(AsText()) : std::nullopt) {
        return *parsed;
    }
    Expected(*this, "a number");
}

const std::string& Data::AsText() const {
    if (!IsText()) {
        Expected(*this, "a text");
    }
    return std::get<std::string>(value);
}

const Data::List& Data::AsList() const {
    // Null has no list to refer to, so the returned reference needs one that outlives the call.
    static const List none;
    if (!IsList() && !IsNull()) {
        Expected(*this, "a list");
    }
    return IsList() ? *std::get<std::shared_ptr<const List>>(value) : none;
}

const Data::Map& Data::AsMap() const {
    static const Map none;
    if (!IsMap() && !IsNull()) {
        Expected(*this, "keys and values");
    }
    return IsMap() ? *std::get<std::shared_ptr<const Map>>(value) : none;
}

// Compares the members one by one in their order. The pointer leads into the shared map, so it
// holds only while some node keeps that map alive.
const Data* Data::Find(std::string_view key) const {
    if (IsMap()) {
        for (const auto& [name, member] : AsMap()) {
            if (name == key) {
                return &member;
            }
        }
    }
    return nullptr;
}

// Only the copy's own place changes; the nodes below it are shared and keep theirs.
Data Data::At(Place newPlace) const {
    Data placed = *this;
    placed.place = newPlace;
    return placed;
}

void Data::Fail(std::string_view problem) const {
    throw DataError(place.file ? fmt::format("{}:{}: {}", place.file, place.line, problem) : std::string(problem));
}

} // namespace Engine
