/*
 * Turns one, two or four numbers into the distances from a rectangle's edges; FromData wraps a
 * lone number in a list, so that both spellings go through From.
 */
#include "engine/ui/Margins.h"

namespace Engine {

std::optional<Margins> Margins::From(std::span<const float> numbers) {
    switch (numbers.size()) {
    case 1: return Margins{numbers[0], numbers[0], numbers[0], numbers[0]};
    case 2: return Margins{numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4: return Margins{numbers[0], numbers[1], numbers[2], numbers[3]};
    default: return std::nullopt;
    }
}

Margins Margins::FromData(const Data& data) {
    std::vector<float> numbers;
    for (const Data& item : data.IsList() ? data.AsList() : Data::List{data}) {
        numbers.push_back(item.AsFloat());
    }
    const auto margins = From(numbers);
    // Fail has to leave the function, since an empty result must not reach the dereference below.
    if (!margins) {
        data.Fail("expected one number, [horizontal, vertical] or [left, top, right, bottom]");
    }
    return *margins;
}

} // namespace Engine
