// The only file that includes the JSON library, which is slow to compile.

#include "engine/core/Data.h"
#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real document, and far short of what would overflow the stack.
constexpr int MaxDepth = 100;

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

} // namespace

Data Data::FromJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxDepth) {
            throw DataError("The JSON document is nested too deeply.");
        }
        return true;
    };
    try {
        return Import(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string Data::ToJson(bool minify) const {
    constexpr int Indent = 2;
    return Visit(Exporter{}).dump(minify ? -1 : Indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
