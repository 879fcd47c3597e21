/*
 * Decodes SVG, PNG and JPEG bytes through SDL_image into premultiplied pixels, and encodes pixels
 * as PNG. Both decoders end in Convert, which brings any surface into one layout and passes a
 * failed decode on as nullopt; FromSvg turns that into an exception, while FromPhoto hands it to
 * the caller.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>

#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Convert(const Surface& decoded) {
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // SDL pads rows to four bytes, so rows of four-byte pixels have no gaps and the loop below can
    // step through the copy pixel by pixel.
    Bitmap bitmap{{surface->w, surface->h}, {bytes, bytes + static_cast<std::size_t>(surface->h) * surface->pitch}};
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest value: 10 at alpha 200 gives 2127 / 255 = 8, where
            // plain division would give 7.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::FromSvg(std::string_view text) {
    // The 0 leaves closing to the temporary stream, which lives until Convert has returned.
    auto bitmap = Convert({IMG_LoadTyped_RW(Open(text).get(), 0, "SVG"), SDL_FreeSurface});
    if (!bitmap) {
        throw DataError(std::string("An SVG cannot be rasterised: ") + IMG_GetError());
    }
    return std::move(*bitmap);
}

std::optional<Bitmap> Bitmap::FromPhoto(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // IMG_Load_RW would accept other formats too. Both checks put the stream back where it was, so
    // decoding starts at the first byte.
    if (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get())) {
        return std::nullopt;
    }
    return Convert({IMG_Load_RW(stream.get(), 0), SDL_FreeSurface});
}

std::string Bitmap::ToPng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y,
                                                             32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // More than a picture that does not compress at all would need.
    std::string bytes(pixels.size() * 2 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw DataError(std::string("A picture cannot be encoded: ") + IMG_GetError());
    }
    // The buffer was sized for the worst case, so it is cut to what was written.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace Engine
