/*
 * Turns a picture or a strip of colours into premultiplied pixels in memory, and uploads them on
 * the first Bind(). Pictures arrive with their pixels through the constructor; otherwise
 * Describe() names the swatches, from which OnLoad() makes the pixels. Empty swatches therefore
 * mark a picture, which Bind() filters.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Registry.h"

#include <GLES3/gl3.h>

namespace Engine {

ENGINE_REGISTER(Texture);

Texture::Texture(Bitmap bitmap) : size(bitmap.size), pixels(std::move(bitmap.pixels)) {}

std::unique_ptr<Texture> Texture::LoadFrom(const std::string& path) {
    const std::optional<std::string> text = Assets::ReadText(path + ".svg");
    return text ? std::make_unique<Texture>(Bitmap::FromSvg(*text)) : nullptr;
}

std::shared_ptr<const Texture> Texture::FromPhoto(std::string_view bytes) {
    auto bitmap = Bitmap::FromPhoto(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields("swatches", swatches);
}

void Texture::OnLoad() {
    if (!pixels.empty()) {
        return;
    }
    // Missing colours are filled with default ones and extras dropped, so the row matches the size
    // below.
    swatches.resize(SwatchCount);
    size = {SwatchCount, 1};
    for (const Color swatch : swatches) {
        // Red 1 at alpha 0.2 is stored as 51.
        for (const float channel : {swatch.r * swatch.a, swatch.g * swatch.a, swatch.b * swatch.a, swatch.a}) {
            pixels.push_back(static_cast<std::uint8_t>(RoundToInt(channel * 255)));
        }
    }
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (handle) {
        glBindTexture(GL_TEXTURE_2D, handle.Id());
        return;
    }
    handle = GlHandle(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Swatches need no filtering, which is dear in software.
    const bool isFiltered = swatches.empty();
    if (isFiltered) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The default minifying filter reads mipmaps, without which a strip would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isFiltered ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isFiltered ? GL_LINEAR : GL_NEAREST);
    // A strip of swatches has no smaller level: shrinking it would mix its colours.
    if (size.y >> masterLimit > 0) {
        // At limit 1, 512 by 256 is sampled from 256 by 128. The limit is read only at upload, so
        // later changes miss textures already bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, masterLimit);
    }
}

} // namespace Engine
