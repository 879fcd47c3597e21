#include "engine/render/Texture.h"

#include "engine/scene/Registry.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace Engine {

ENGINE_REGISTER(Texture);

Texture::Texture(Vec2i newSize, std::vector<std::uint8_t> newPixels) : size(newSize), pixels(std::move(newPixels)) {}

std::unique_ptr<Texture> Texture::LoadFrom(const std::string& path) {
    const std::optional<std::string> text = Assets::ReadText(path + ".svg");
    if (!text) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadTyped_RW(stream, 1, "SVG"),
                                                                           SDL_FreeSurface);
    if (!picture) {
        throw DataError(fmt::format("{}.svg: {}", path, IMG_GetError()));
    }
    const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
    std::vector<std::uint8_t> pixels(bytes, bytes + picture->h * picture->pitch);
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * pixels[pixel + 3] / 255);
        }
    }
    return std::make_unique<Texture>(Vec2i(picture->w, picture->h), std::move(pixels));
}

void Texture::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields("swatches", swatches);
}

void Texture::OnLoad() {
    if (!pixels.empty()) {
        return;
    }
    swatches.resize(SwatchCount);
    size = {SwatchCount, 1};
    for (const Color swatch : swatches) {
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
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace Engine
