#include "engine/ui/drawing/Batch.h"

#include "engine/core/SideBySide.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr std::size_t MaxPages = 6;
constexpr float MaxRasterPixels = 1.5e6f;
/// A raster serves for sizes around its own, so that a sprite that grows or shrinks needs only a few.
constexpr float MostEnlargement = 1.12f;
constexpr float MostReduction = 1.45f;
/// Icons seldom lie on whole pixels, and a few more texels keep their lines from blurring.
constexpr float SmallRasterSide = 256;
constexpr float SmallRasterOversampling = 1.35f;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerLook;
out vec2 uv;
out vec4 color;
flat out vec4 look;

void main() {
    gl_Position = position;
    uv = cornerUv;
    color = cornerColor;
    look = cornerLook;
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform float fieldSlope;
in vec2 uv;
in vec4 color;
flat in vec4 look;
out vec4 result;

void main() {
    float softness = max(length(dFdx(uv)) * fieldSlope, 0.002);
    vec4 paint = vec4(1.0);
    if (look.x > 0.75) {
        paint = textureLod(picture, uv, 0.0);
    } else if (look.x > 0.25) {
        float field = textureLod(glyphs, uv, 0.0).r;
        float hole = look.y * clamp((field - 0.5) / softness, 0.0, 1.0);
        paint = vec4(clamp((field - look.z) / min(softness, 2.0 * look.z) + 0.5, 0.0, 1.0) - hole);
    }
    paint *= color;
    result = vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), look.w), paint.a);
})";

/// Whether a raster made at this density serves one that is wanted at that.
bool Serves(float made, float wanted) {
    return wanted <= made * MostEnlargement && wanted >= made / MostReduction;
}

Vec2i RasterSize(const Sprite& sprite, float density) {
    return glm::clamp(Vec2i(glm::round(sprite.Size() * density)), 1, Atlas::Capacity);
}

/// For the vertices that start there in the bound buffer.
void DeclareAttributes(std::size_t start) {
    const auto declare = [start](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                              reinterpret_cast<const void*>(start + offset));
    };
    declare(0, 4, GL_FLOAT, offsetof(Batch::Vertex, position));
    declare(1, 2, GL_FLOAT, offsetof(Batch::Vertex, uv));
    declare(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
    declare(3, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, look));
}

} // namespace

Batch::Batch() : shader(VertexSource, FragmentSource) {}

Rect Batch::UseSprite(const Sprite& sprite, float density) {
    const Vec2 size = sprite.Size();
    if (std::max(size.x, size.y) * density < SmallRasterSide) {
        density *= SmallRasterOversampling;
    }
    density =
        std::min({density, Atlas::Capacity / std::max(size.x, size.y), std::sqrt(MaxRasterPixels / size.x / size.y)});
    const std::vector<Raster>& known = rasters[&sprite];
    const auto fitting =
        std::ranges::find_if(known, [density](const Raster& candidate) { return Serves(candidate.density, density); });
    if (foreseen) {
        if (fitting == known.end() && std::ranges::none_of(*foreseen, [&](const Foreseen& wanted) {
                return wanted.sprite == &sprite && Serves(wanted.density, density);
            })) {
            foreseen->push_back({&sprite, density, std::nullopt});
        }
        return {};
    }
    const Raster raster = fitting != known.end() ? *fitting : Rasterize(sprite, density);
    Use(raster.page, nullptr);
    return raster.uv;
}

void Batch::Foresee(const std::function<void()>& drawing) {
    foreseen.emplace();
    try {
        drawing();
    } catch (...) {
        foreseen.reset();
        throw;
    }
    RasterizeForeseen();
}

void Batch::RasterizeForeseen() {
    std::vector<Foreseen> wanted = std::move(*foreseen);
    foreseen.reset();
    if (wanted.empty()) {
        return;
    }
    // The largest first, so that no thread is left with one of them at the end.
    std::ranges::sort(wanted, std::greater{}, [](const Foreseen& one) {
        return one.sprite->Size().x * one.sprite->Size().y * one.density * one.density;
    });
    RunSideBySide(wanted.size(), [&wanted](std::size_t index) {
        Foreseen& one = wanted[index];
        try {
            one.bitmap = one.sprite->Document().Rasterize(RasterSize(*one.sprite, one.density));
        } catch (...) {
            // Drawing it fails again, where the failure is reported.
        }
    });
    for (const Foreseen& one : wanted) {
        if (one.bitmap) {
            Store(*one.sprite, one.density, *one.bitmap);
        }
    }
}

Batch::Raster Batch::Rasterize(const Sprite& sprite, float density) {
    return Store(sprite, density, sprite.Document().Rasterize(RasterSize(sprite, density)));
}

Batch::Raster Batch::Store(const Sprite& sprite, float density, const Bitmap& bitmap) {
    for (std::size_t index = 0;; ++index) {
        if (index == MaxPages) {
            // Starting afresh drops what is no longer shown; the rest comes back as it is drawn.
            Flush();
            rasters.clear();
            std::ranges::for_each(pages, &Atlas::Clear);
            index = 0;
        } else if (index == pages.size()) {
            pages.emplace_back(4);
        }
        if (const auto uv = pages[index].Add(bitmap.size, bitmap.pixels)) {
            return rasters[&sprite].emplace_back(Raster{density, &pages[index], *uv});
        }
    }
}

Batch::GlyphPicture Batch::UseGlyph(const Font::Glyph& glyph) {
    const std::pair key(glyph.font, glyph.index);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    if (foreseen) {
        return {};
    }
    const Font::DistanceField field = glyph.font->Render(glyph.index);
    auto uv = field.pixels.empty() ? Rect{} : glyphAtlas.Add(field.size, field.pixels);
    if (!uv) {
        Flush();
        glyphs.clear();
        glyphAtlas.Clear();
        uv = glyphAtlas.Add(field.size, field.pixels);
    }
    return glyphs[key] = {field.bounds, uv.value()};
}

void Batch::PrepareCommonGlyph() {
    if (nextCommonLetter <= U'~') {
        UseGlyph(Font::Default().Find(nextCommonLetter++));
    }
}

void Batch::Use(Atlas* newPage, const Texture* newTexture) {
    if (foreseen) {
        return;
    }
    if ((page || texture) && (page != newPage || texture != newTexture)) {
        Flush();
    }
    page = newPage;
    texture = newTexture;
}

void Batch::AddFan(std::span<const Vertex> corners) {
    if (foreseen) {
        return;
    }
    for (std::size_t index = 2; index < corners.size(); ++index) {
        vertices.push_back(corners[0]);
        vertices.push_back(corners[index - 1]);
        vertices.push_back(corners[index]);
    }
}

void Batch::Flush() {
    if (!vertices.empty()) {
        shader.Use();
        shader.Set("picture", 0);
        shader.Set("glyphs", 1);
        shader.Set("fieldSlope", Atlas::Side / (2.0f * Font::DistanceField::ReachPixels));
        glyphAtlas.Bind(1);
        if (texture) {
            texture->Bind(0);
        } else {
            (page ? *page : glyphAtlas).Bind(0);
        }
        glBindVertexArray(vertexArray.Id());
        DeclareAttributes(buffer.Upload(std::as_bytes(std::span(vertices))));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glBindVertexArray(0);
        Renderer::CountDrawCall(static_cast<int>(vertices.size() / 3));
        vertices.clear();
    }
    page = nullptr;
    texture = nullptr;
}

} // namespace Engine
