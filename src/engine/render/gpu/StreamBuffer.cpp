#include "engine/render/gpu/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstring>

namespace Engine {
namespace {

/// Keeps each upload's start on a cache line.
constexpr std::size_t Alignment = 64;
constexpr std::size_t LeastCapacity = std::size_t{64} << 10;

} // namespace

std::size_t StreamBuffer::Upload(std::span<const std::byte> bytes) {
    if (currentPicture != picture) {
        currentPicture = picture;
        current = (current + 1) % storages.size();
        used = 0;
    }
    Storage& storage = storages[current];
    glBindBuffer(GL_ARRAY_BUFFER, storage.buffer.Id());
    std::size_t start = (used + Alignment - 1) / Alignment * Alignment;
    if (start + bytes.size() > storage.capacity) {
        // Room for all that this picture has uploaded so far, so that the next one like it fits. Draw calls that read
        // the old storage still see what was in it.
        storage.capacity = std::bit_ceil(std::max(start + bytes.size(), LeastCapacity));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(storage.capacity), nullptr, GL_STREAM_DRAW);
        start = 0;
    }
    used = start + bytes.size();
    if (bytes.empty()) {
        return start;
    }
    // Nothing that the driver has yet to read lies in this range, so it need neither wait nor make a copy. Asking it
    // to make sure would cost the software renderer a flush of the picture so far.
    constexpr GLbitfield Access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    if (void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(start),
                                        static_cast<GLsizeiptr>(bytes.size()), Access)) {
        std::memcpy(mapped, bytes.data(), bytes.size());
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(bytes.size()),
                        bytes.data());
    }
    return start;
}

void StreamBuffer::Bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, storages[current].buffer.Id());
}

} // namespace Engine
