/*
 * Reads anchors and alignments from a name or a list of numbers, with both going through one
 * parser.
 */
#include "engine/ui/Anchors.h"

#include <map>

namespace Engine {
namespace {

// Equal corners, so the rectangle stretches on neither axis.
Anchors Point(float x, float y) {
    return {{x, y}, {x, y}};
}

} // namespace

Anchors Anchors::FromData(const Data& data) {
    // Built once, at the first call. The keys view string literals, which last as long as the
    // program.
    static const std::map<std::string_view, Anchors> named{
        {"top-left", Point(0, 1)},          {"top", Point(0.5f, 1)},          {"top-right", Point(1, 1)},
        {"left", Point(0, 0.5f)},           {"center", Point(0.5f, 0.5f)},    {"right", Point(1, 0.5f)},
        {"bottom-left", Point(0, 0)},       {"bottom", Point(0.5f, 0)},       {"bottom-right", Point(1, 0)},
        {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (data.IsText()) {
        const auto found = named.find(data.AsText());
        if (found == named.end()) {
            // Fail must not return, as the iterator is dereferenced next.
            data.Fail("there is no anchor named '" + data.AsText() + "'");
        }
        return found->second;
    }
    const Data::List& list = data.AsList();
    if (list.size() != 2 && list.size() != 4) {
        data.Fail("expected an anchor's name, [x, y] or [min x, min y, max x, max y]");
    }
    // With two numbers, last is 1 and the same pair serves as both corners; with four, the maximum
    // comes from items 2 and 3.
    const std::size_t last = list.size() - 1;
    return {{list[0].AsFloat(), list[1].AsFloat()}, {list[last - 1].AsFloat(), list[last].AsFloat()}};
}

Alignment Alignment::FromData(const Data& data) {
    const Anchors anchors = Anchors::FromData(data);
    // The midpoint makes names that stretch usable too: "fill-top" gives (0.5, 1), the same as
    // "top".
    return {(anchors.min + anchors.max) / 2.0f};
}

} // namespace Engine
