#pragma once

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Fields;
}

/// Names a hangar by its planet and its number there, written "P0H2". It keys every per-hangar table, saved record
/// and resource path, and sorts by planet, then hangar.
class HangarId {
public:
    static constexpr char PlanetIdentifier = 'P';
    static constexpr char HangarIdentifier = 'H';

    static const HangarId FirstHangar;
    /// Stands for no hangar, and sorts after all others.
    static const HangarId Invalid;

    constexpr HangarId() = default;
    /// These three throw std::invalid_argument for what is not an id.
    constexpr HangarId(int planetNumber, int hangarNumber) : planet(planetNumber), hangar(hangarNumber) {
        if (!Validate(planet, hangar)) {
            Reject(ToString());
        }
    }
    explicit HangarId(std::string_view text);
    static HangarId Parse(std::string_view text) { return HangarId(text); }
    static std::optional<HangarId> TryParse(std::string_view text);

    constexpr int Planet() const { return planet; }
    constexpr int Hangar() const { return hangar; }
    std::string ToString() const;

    friend constexpr auto operator<=>(const HangarId&, const HangarId&) = default;

    void Describe(Engine::Fields& fields);

private:
    static constexpr bool Validate(int planet, int hangar) { return planet >= 0 && hangar >= 0; }
    [[noreturn]] static void Reject(std::string_view text);

    int planet = 0;
    int hangar = 0;
};

inline constexpr HangarId HangarId::FirstHangar{0, 0};
inline constexpr HangarId HangarId::Invalid{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

std::ostream& operator<<(std::ostream& stream, const HangarId& id);

template <>
struct std::hash<HangarId> {
    std::size_t operator()(const HangarId& id) const {
        return static_cast<unsigned>(id.Planet()) * static_cast<unsigned>(-1521134295) +
               static_cast<unsigned>(id.Hangar()) + static_cast<unsigned>(-1088477925);
    }
};

template <>
struct fmt::formatter<HangarId> : fmt::formatter<std::string> {
    auto format(const HangarId& value, fmt::format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
