/*
 * Converts hangar ids to text and back. The text constructor relies on TryParse and the stream
 * operator on ToString, so those two must agree on the written form.
 */
#include "foundation/HangarId.h"

#include "engine/core/Fields.h"
#include "foundation/text/Parsing.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

HangarId::HangarId(std::string_view text) {
    const auto parsed = TryParse(text);
    if (!parsed) {
        Reject(text);
    }
    *this = *parsed;
}

std::optional<HangarId> HangarId::TryParse(std::string_view text) {
    const auto split = text.find(HangarIdentifier);
    HangarId id;
    // The prefix test must come first: with P at index 0, H is at 1 or later, so split - 1 cannot
    // wrap below zero. In "P0H2" split is 2, which leaves "0" and "2".
    const bool valid = text.starts_with(PlanetIdentifier) && split != text.npos &&
                       Parsing::TryReadNumber(text.substr(1, split - 1), id.planet) &&
                       Parsing::TryReadNumber(text.substr(split + 1), id.hangar) && Validate(id.planet, id.hangar);
    return valid ? std::optional(id) : std::nullopt;
}

std::string HangarId::ToString() const {
    return fmt::format("{}{}{}{}", PlanetIdentifier, planet, HangarIdentifier, hangar);
}

void HangarId::Describe(Engine::Fields& fields) {
    fields("planet", planet);
    fields("hangar", hangar);
}

void HangarId::Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("Invalid identification format. {}", text));
}

std::ostream& operator<<(std::ostream& stream, const HangarId& id) {
    return stream << id.ToString();
}
