// The only file that includes the JSON library, which is slow to compile.

#include "engine/core/Data.h"
#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real document, and far short of what would overflow the stack.
constexpr int MaxDepth = 100;
/// The library's error for a number that a double cannot hold.
constexpr int NumberOverflow = 406;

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

/// The text with each number too large for a double, such as 1e999999, spelt as the texts "Infinity" and
/// "-Infinity" in which such a number is written.
std::string WithEndlessNumbersSpelt(std::string_view text) {
    std::string spelt;
    spelt.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char first = text[at];
        std::size_t end = at + 1;
        if (first == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
        } else if (first == '-' || (first >= '0' && first <= '9')) {
            end = text.find_first_not_of("0123456789+-.eE", at);
            end = end == std::string_view::npos ? text.size() : end;
            // Read as the library reads numbers, in the decimal point of the C locale.
            std::string number(text.substr(at, end - at));
            std::ranges::replace(number, '.', *std::localeconv()->decimal_point);
            errno = 0;
            if (const double value = std::strtod(number.c_str(), nullptr); errno == ERANGE && std::isinf(value)) {
                spelt += value > 0 ? R"("Infinity")" : R"("-Infinity")";
                at = end;
                continue;
            }
        }
        spelt += text.substr(at, end - at);
        at = end;
    }
    return spelt;
}

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxDepth) {
            throw DataError("The JSON document is nested too deeply.");
        }
        return true;
    };
    return Json::parse(text, limitDepth);
}

} // namespace

Data Data::FromJson(std::string_view text) {
    try {
        try {
            return Import(Parse(text));
        } catch (const Json::out_of_range& error) {
            // A number beyond what a double holds is no fault of the document, only of its value, which its reader
            // judges as it judges any other number out of range.
            if (error.id != NumberOverflow) {
                throw;
            }
            return Import(Parse(WithEndlessNumbersSpelt(text)));
        }
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string Data::ToJson(bool minify) const {
    constexpr int Indent = 2;
    return Visit(Exporter{}).dump(minify ? -1 : Indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
