#include "engine/core/Ref.h"

#include "engine/core/Errors.h"

#include <vector>

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

/// Never destroyed, since static objects release their slots at exit in any order.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        generations = slots.generations.data();
    }
    trackedId = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    Slots& slots = TheSlots();
    // A slot whose generation has wrapped is retired, so that no old handle can come back to life.
    if (++slots.generations[trackedId.slot] != 0) {
        slots.unused.push_back(trackedId.slot);
    }
}

std::size_t Tracked::LiveCount() {
    return TheSlots().generations.size() - TheSlots().unused.size();
}

Tracked& Process() {
    static Tracked& process = *new Tracked;
    return process;
}

void Detail::ThrowEmptyRef(const std::type_info& pointerType) {
    throw InvalidOperation("An " + TypeName(pointerType) + " was used while empty, or after its target had gone.");
}

} // namespace Engine
