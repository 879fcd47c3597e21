#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// An immutable tree of values, read from YAML or JSON, that is cheap to copy. A node of an asset knows its file and
/// line. The As functions convert texts where they can, and otherwise throw DataError.
class Data {
public:
    using List = std::vector<Data>;
    using Map = std::vector<std::pair<std::string, Data>>;

    struct Place {
        const char* file = nullptr;
        int line = 0;
    };

    Data() = default;
    explicit Data(bool flag) : value(flag) {}
    explicit Data(std::int64_t integer) : value(integer) {}
    explicit Data(double number) : value(number) {}
    explicit Data(std::string text) : value(std::move(text)) {}
    explicit Data(const char* text) : value(std::string(text)) {}
    explicit Data(List items);
    explicit Data(Map members);

    static Data FromYaml(const std::string& text, std::string_view fileName);
    /// A number too large for a double, such as 1e999999, reads as an endless double, which no strict reader takes.
    static Data FromJson(std::string_view text);
    /// The same for a file that the game wrote itself, where such a number reads as the text "Infinity" or
    /// "-Infinity", as the game writes an endless number, for its reader to bring within its field's reach.
    static Data FromStoredJson(std::string_view text);
    /// Minified, or else indented for people to read, with keys in order. Non-finite numbers become the texts
    /// "Infinity", "-Infinity" and "NaN".
    std::string ToJson(bool minify = true) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsList() const { return std::holds_alternative<std::shared_ptr<const List>>(value); }
    bool IsMap() const { return std::holds_alternative<std::shared_ptr<const Map>>(value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    /// Null reads as an empty list or map.
    const List& AsList() const;
    const Map& AsMap() const;
    /// A map's member, or null when this is no map or has no such key.
    const Data* Find(std::string_view key) const;

    Place Where() const { return place; }
    Data At(Place newPlace) const;
    /// Throws a DataError that names this node's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Calls the visitor with std::monostate, bool, std::int64_t, double, std::string, or a pointer to List or Map.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), value);
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Map>>
        value;
    Place place;
};

} // namespace Engine
