// The only file that includes the JSON library, which is slow to compile.

#include "engine/core/Data.h"
#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real document, and far short of what would overflow the stack.
constexpr int MaxDepth = 100;
/// The library's error for a number that a double cannot hold.
constexpr int NumberOverflow = 406;
constexpr double Endless = std::numeric_limits<double>::infinity();

Data Import(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean: return Data(json.get<bool>());
    case Json::value_t::number_integer: return Data(json.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::in_range<std::int64_t>(json.get<std::uint64_t>()) ? Data(json.get<std::int64_t>())
                                                                      : Data(json.get<double>());
    case Json::value_t::number_float: return Data(json.get<double>());
    case Json::value_t::string: return Data(json.get<std::string>());
    case Json::value_t::array: {
        Data::List items;
        std::ranges::transform(json, std::back_inserter(items), Import);
        return Data(std::move(items));
    }
    case Json::value_t::object: {
        Data::Map members;
        for (const auto& member : json.items()) {
            members.emplace_back(member.key(), Import(member.value()));
        }
        return Data(std::move(members));
    }
    default: return {};
    }
}

struct Exporter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool flag) const { return flag; }
    Json operator()(std::int64_t integer) const { return integer; }
    Json operator()(const std::string& text) const { return text; }

    Json operator()(double number) const {
        if (std::isfinite(number)) {
            return number;
        }
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    }

    Json operator()(const std::shared_ptr<const Data::List>& items) const {
        Json::array_t array;
        array.reserve(items->size());
        for (const Data& item : *items) {
            array.push_back(item.Visit(*this));
        }
        return array;
    }

    Json operator()(const std::shared_ptr<const Data::Map>& members) const {
        Json::object_t object;
        object.reserve(members->size());
        for (const auto& [name, member] : *members) {
            object.emplace_back(name, member.Visit(*this));
        }
        return object;
    }
};

/// A document in which each number too large for a double, such as 1e999999, is spelt as the text "Infinity" or
/// "-Infinity", in which such a number is written, so that the library reads it.
struct Spelt {
    std::string text;
    /// The places of the spelt numbers among the document's texts, keys included, counted from 0 in order.
    std::vector<std::size_t> texts;
};

Spelt WithEndlessNumbersSpelt(std::string_view text) {
    Spelt spelt;
    spelt.text.reserve(text.size());
    std::size_t textCount = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char first = text[at];
        std::size_t end = at + 1;
        if (first == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
            ++textCount;
        } else if (first == '-' || (first >= '0' && first <= '9')) {
            end = text.find_first_not_of("0123456789+-.eE", at);
            end = end == std::string_view::npos ? text.size() : end;
            // Read as the library reads numbers, in the decimal point of the C locale.
            std::string number(text.substr(at, end - at));
            std::ranges::replace(number, '.', *std::localeconv()->decimal_point);
            errno = 0;
            if (const double value = std::strtod(number.c_str(), nullptr); errno == ERANGE && std::isinf(value)) {
                spelt.text += value > 0 ? R"("Infinity")" : R"("-Infinity")";
                spelt.texts.push_back(textCount++);
                at = end;
                continue;
            }
        }
        spelt.text += text.substr(at, end - at);
        at = end;
    }
    return spelt;
}

/// Each spelt number is an endless double again once it is read, unless it is to stay a text.
/// How many objects and lists the document opens inside one another at most, outside its texts.
int Depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (isInText) {
            at += letter == '\\' ? 1 : 0;
            isInText = letter != '"';
        } else if (letter == '"') {
            isInText = true;
        } else if (letter == '{' || letter == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (letter == '}' || letter == ']') {
            --depth;
        }
    }
    return deepest;
}

Json Parse(std::string_view text, const Spelt* spelt = nullptr) {
    if (Depth(text) > MaxDepth) {
        throw DataError("The JSON document is nested too deeply.");
    }
    if (!spelt) {
        // Without a callback: with one, the library looks through the whole list around each object that ends, which
        // makes a save's long lists cost the square of their length.
        return Json::parse(text);
    }
    std::size_t textCount = 0;
    auto next = spelt->texts.begin();
    const auto read = [&](int, Json::parse_event_t event, Json& parsed) {
        const bool isText =
            event == Json::parse_event_t::key || (event == Json::parse_event_t::value && parsed.is_string());
        if (!isText) {
            return true;
        }
        if (next != spelt->texts.end() && *next == textCount) {
            ++next;
            parsed = parsed.get_ref<const std::string&>().starts_with('-') ? -Endless : Endless;
        }
        ++textCount;
        return true;
    };
    return Json::parse(text, read);
}

/// A number beyond what a double holds is no fault of the document, only of its value, which its reader judges as
/// it judges any other number out of range. In a file that the game wrote itself it is read as the text in which the
/// game writes an endless number; anywhere else it is an endless double, which no strict reader takes.
Data FromJsonText(std::string_view text, bool isStored) {
    try {
        try {
            return Import(Parse(text));
        } catch (const Json::out_of_range& error) {
            if (error.id != NumberOverflow) {
                throw;
            }
            const Spelt spelt = WithEndlessNumbersSpelt(text);
            return Import(Parse(spelt.text, isStored ? nullptr : &spelt));
        }
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

} // namespace

Data Data::FromJson(std::string_view text) {
    return FromJsonText(text, false);
}

Data Data::FromStoredJson(std::string_view text) {
    return FromJsonText(text, true);
}

std::string Data::ToJson(bool minify) const {
    constexpr int Indent = 2;
    return Visit(Exporter{}).dump(minify ? -1 : Indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
