#include "engine/core/Codec.h"

#include <charconv>

namespace Engine::Detail {

double Widen(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    return widened;
}

void ReadComponents(const Data& data, float* components, int count) {
    if (!data.IsList()) {
        std::fill_n(components, count, data.AsFloat());
    } else if (std::ssize(data.AsList()) <= count) {
        std::ranges::transform(data.AsList(), components, &Data::AsFloat);
    } else {
        data.Fail("expected at most " + std::to_string(count) + " numbers");
    }
}

Data WriteComponents(const float* components, int count) {
    Data::List items;
    std::transform(components, components + count, std::back_inserter(items),
                   [](float component) { return Data(Widen(component)); });
    return Data(std::move(items));
}

} // namespace Engine::Detail
