/*
 * Gives each layer name a position in one shared list, from which masks take their bits. Looking
 * up an unknown name adds it, so positions after "Default" at 0 follow the order of first use.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Data.h"
#include "engine/core/Errors.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

// A deque leaves its strings in place as it grows, so views returned by Name() stay valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    const auto position = std::ranges::find(Names(), name) - Names().begin();
    // An unknown name gets the list's size as its position, so 32 means full, while the names at 0
    // to 31 still resolve.
    if (position == 32) {
        throw InvalidOperation("There is no room for the layer " + std::string(name));
    }
    if (position == std::ssize(Names())) {
        Names().emplace_back(name);
    }
    index = static_cast<std::uint8_t>(position);
}

Layer Layer::FromData(const Data& data) {
    return Layer(data.AsText());
}

std::string_view Layer::Name() const {
    return Names()[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask.bits |= Layer(name).Bit();
    }
    return mask;
}

LayerMask LayerMask::FromData(const Data& data) {
    if (data.IsText()) {
        return data.AsText() == "all" ? All() : Of({data.AsText()});
    }
    LayerMask mask;
    for (const Data& name : data.AsList()) {
        mask.bits |= Layer::FromData(name).Bit();
    }
    return mask;
}

} // namespace Engine
