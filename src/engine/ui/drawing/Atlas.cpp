/*
 * Packs pictures into one square texture and frames each with a copy of its own edge. Add gets a
 * place from Reserve and uploads through Bind, which creates the texture on first use. Room is
 * never given back singly: clearing forgets all shelves but keeps the texture, so coordinates
 * handed out earlier no longer hold.
 */
#include "engine/ui/drawing/Atlas.h"

#include <GLES3/gl3.h>

namespace Engine {

std::optional<Rect> Atlas::Add(Vec2i size, std::span<const std::uint8_t> pixels) {
    const Vec2i padded = size + 2;
    const auto corner = Reserve(padded);
    if (!corner) {
        return std::nullopt;
    }
    // The edge is repeated all round, so that filtering never reaches a neighbour.
    std::vector<std::uint8_t> framed;
    framed.reserve(static_cast<std::size_t>(padded.x) * padded.y * channels);
    const auto rowBytes = static_cast<std::size_t>(size.x) * channels;
    for (int y = -1; y <= size.y; ++y) {
        // Rows -1 and size.y fall back to the nearest real one: a picture 3 by 2 becomes 5 by 4,
        // from rows 0, 0, 1, 1.
        const auto row = pixels.subspan(std::clamp(y, 0, size.y - 1) * rowBytes, rowBytes);
        for (const auto piece : {row.first(channels), row, row.last(channels)}) {
            framed.insert(framed.end(), piece.begin(), piece.end());
        }
    }
    Bind(0);
    // The rows are packed without gaps, while GL by default expects each to start at a multiple of
    // four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.x, padded.y, channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, framed.data());
    const Vec2 topLeft = *corner + 1;
    // Row 0 has the smallest v, so `min.y` is the larger one: a picture 10 high at the very top
    // gets 11 / 2048 and 1 / 2048.
    return Rect{(topLeft + Vec2(0, size.y)) / Vec2(Side), (topLeft + Vec2(size.x, 0)) / Vec2(Side)};
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
    auto shelf = std::ranges::find_if(shelves, [size](const Shelf& candidate) {
        // A picture 20 high accepts shelves from 20 to 38, so low ones do not waste tall shelves.
        return candidate.height >= size.y && candidate.height <= size.y * 3 / 2 + 8 && candidate.used + size.x <= Side;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + size.y > Side) {
            return std::nullopt;
        }
        // Rounded up to a multiple of 8, as 20 to 24, unless the texture ends sooner.
        shelf = shelves.insert(shelves.end(), {.top = top, .height = std::min((size.y + 7) / 8 * 8, Side - top)});
    }
    return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

void Atlas::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        return;
    }
    texture = GlHandle(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, Side, Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

} // namespace Engine
