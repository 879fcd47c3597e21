/*
 * Turns version text into three numbers and back. The text constructor keeps its input whole,
 * suffix included, while ToString rebuilds the text from the numbers alone. Describe stores just
 * the text.
 */
#include "foundation/SemanticVersion.h"

#include "engine/core/Fields.h"
#include "foundation/text/Parsing.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace {

bool IsSuffix(std::string_view part) {
    // The cast matters because std::isdigit is undefined for negative char values.
    return !part.empty() && !std::isdigit(static_cast<unsigned char>(part.front()));
}

} // namespace

SemanticVersion::SemanticVersion(std::string_view text) {
    if (text.empty()) {
        return;
    }
    versionText = text;
    const auto parts = Parsing::Split(text, '.');
    bool valid = parts.size() == numbers.size() || (parts.size() > numbers.size() && IsSuffix(parts[numbers.size()]));
    // Testing valid first keeps the loop from indexing parts that are too few.
    for (std::size_t index = 0; valid && index < numbers.size(); ++index) {
        valid = Parsing::TryReadNumber(parts[index], numbers[index]);
    }
    if (!valid) {
        throw std::invalid_argument("Invalid version format. " + versionText);
    }
}

SemanticVersion::SemanticVersion(int major, int minor, int patch) : numbers{major, minor, patch} {
    versionText = ToString();
}

std::string SemanticVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major(), Minor(), Patch());
}

void SemanticVersion::Describe(Engine::Fields& fields) {
    fields("versionText", versionText);
}
