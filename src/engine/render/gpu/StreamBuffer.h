#pragma once

#include "engine/render/gpu/GlHandle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

/// Vertex data that is made anew for every picture. Each upload goes after the picture's earlier ones, into storage
/// that is kept from picture to picture: giving a buffer new storage for every upload has the driver allocate, and the
/// system fault in, fresh memory each time. The pictures take turns among three buffers, so that a picture writes only
/// where the driver has had two whole pictures to finish reading. No fence is asked for, as one costs the software
/// renderer a flush in the middle of a picture: every caller of the renderer waits for a picture to be done before it
/// begins the next (the window loop to learn what the picture cost, the drive tool and the tests to read it back).
class StreamBuffer {
public:
    /// Binds the buffer to GL_ARRAY_BUFFER and copies the bytes into it. Returns where in it they start.
    std::size_t Upload(std::span<const std::byte> bytes);
    /// Binds the buffer that the last upload went to.
    void Bind() const;

    /// The renderer calls this as it starts each picture.
    static void BeginPicture() { ++picture; }

private:
    struct Storage {
        GlHandle buffer{GlHandle::Kind::Buffer};
        std::size_t capacity = 0;
    };

    inline static std::uint64_t picture = 0;

    std::array<Storage, 3> storages;
    std::size_t current = 0;
    std::uint64_t currentPicture = picture;
    std::size_t used = 0;
};

} // namespace Engine
