#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    /// Throws DataError.
    static Bitmap FromSvg(std::string_view text);
    /// Nothing unless the bytes are a sound PNG or JPEG; they may come from outside.
    static std::optional<Bitmap> FromPhoto(std::string_view bytes);

    /// For an opaque picture: PNG knows no premultiplied colours.
    std::string ToPng() const;

    Vec2i size{0};
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
