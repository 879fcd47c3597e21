#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/GlHandle.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// One GL texture that small pictures are packed into, on shelves of similar height.
class Atlas {
public:
    static constexpr int Side = 2048;
    /// The largest side of a picture.
    static constexpr int Capacity = Side - 2;

    /// One channel or four.
    explicit Atlas(int channelCount) : channels(channelCount) {}

    /// Takes rows from the top down, and returns the texture coordinates of the picture's bottom left (`min`) and top
    /// right (`max`), or nothing when there is no room.
    std::optional<Rect> Add(Vec2i size, std::span<const std::uint8_t> pixels);
    void Clear() { shelves.clear(); }
    void Bind(int unit);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<Vec2i> Reserve(Vec2i size);

    int channels;
    std::vector<Shelf> shelves;
    GlHandle texture;
};

} // namespace Engine
