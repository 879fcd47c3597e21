#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Engine {
class Fields;
}

/// A major.minor.patch version of the application or of a save. Versions compare by their numbers alone.
///
/// Only the text is saved. A loaded version reads 0.0.0 until its owner replaces it with the result of Parse.
class SemanticVersion {
public:
    static const SemanticVersion ZeroVersion;

    SemanticVersion() = default;
    /// An empty text is 0.0.0, and a suffix such as ".rc" is ignored. Throws std::invalid_argument for anything else.
    explicit SemanticVersion(std::string_view text);
    SemanticVersion(int major, int minor, int patch);

    int Major() const { return numbers[0]; }
    int Minor() const { return numbers[1]; }
    int Patch() const { return numbers[2]; }

    SemanticVersion Parse() const { return SemanticVersion(versionText); }
    std::string ToString() const;

    bool operator==(const SemanticVersion& other) const { return numbers == other.numbers; }
    std::strong_ordering operator<=>(const SemanticVersion& other) const { return numbers <=> other.numbers; }

    void Describe(Engine::Fields& fields);

private:
    std::string versionText = "0.0.0";
    std::array<int, 3> numbers{};
};

inline const SemanticVersion SemanticVersion::ZeroVersion{};

template <>
struct fmt::formatter<SemanticVersion> : fmt::formatter<std::string> {
    auto format(const SemanticVersion& value, fmt::format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
