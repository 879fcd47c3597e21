#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

class Data;

/// One of at most 32 named groups of objects, for what a camera draws and what blocks a touch. Naming one makes it.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);
    static Layer FromData(const Data& data);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

/// A set of layers. Assets write a list of names, or "all".
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromData(const Data& data);

    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

} // namespace Engine
