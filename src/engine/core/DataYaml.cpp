/*
 * Turns YAML text into a Data tree that carries file and line for later error messages. Import
 * walks the parsed nodes depth first and stamps each with its place, while FromYaml rethrows the
 * parser's exceptions as DataError with the same kind of prefix.
 */
#include "engine/core/Data.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

namespace Engine {
namespace {

/// Nodes point at their file's name for as long as the process lives.
const char* Intern(std::string_view fileName) {
    // Never destroyed, so the pointers hold even while the process shuts down. A set does not move
    // its elements when others are added.
    static auto& names = *new std::set<std::string>;
    return names.emplace(fileName).first->c_str();
}

Data Import(const YAML::Node& node, Data::Place place) {
    // The parser counts lines from 0.
    const auto placeOf = [place](const YAML::Node& inner) { return Data::Place{place.file, inner.Mark().line + 1}; };
    if (node.IsScalar()) {
        // Scalars stay texts: 5 becomes "5", and the As functions convert it when it is read.
        return Data(node.Scalar()).At(place);
    }
    if (node.IsSequence()) {
        Data::List items;
        for (const YAML::Node& item : node) {
            items.push_back(Import(item, placeOf(item)));
        }
        return Data(std::move(items)).At(place);
    }
    if (node.IsMap()) {
        Data::Map members;
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            // A member takes its key's line, so a value that begins further down is still reported
            // at its key, and a repeated key at its second place.
            Data value = Import(member.second, placeOf(member.first));
            if (std::ranges::count(members, key, &Data::Map::value_type::first) > 0) {
                value.Fail(fmt::format("the key '{}' stands twice", key));
            }
            members.emplace_back(key, std::move(value));
        }
        return Data(std::move(members)).At(place);
    }
    return Data().At(place);
}

} // namespace

Data Data::FromYaml(const std::string& text, std::string_view fileName) {
    try {
        return Import(YAML::Load(text), {Intern(fileName), 1});
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

} // namespace Engine
