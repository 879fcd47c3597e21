#pragma once

#include "engine/render/Shader.h"
#include "engine/text/Font.h"
#include "engine/ui/drawing/Atlas.h"

#include <deque>
#include <map>

namespace Engine {

class Sprite;
class Texture;

/// The GL side of the interface: gathers triangles for one shader that draws sprites, glyphs and plain colour, and
/// keeps the atlases that they use. A draw call ends only where the sprite page or texture changes.
class Batch {
public:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 color;
        /// In 255ths: how much is taken from the picture and from the glyph, the glyph's edge, and the greyness.
        glm::u8vec4 look;
    };

    struct GlyphPicture {
        Rect bounds;
        Rect uv;
    };

    Batch();

    /// Whether the GL context that it was made in is still there.
    bool IsUsable() const { return static_cast<bool>(vertexArray); }

    /// Makes the sprite, at about this many pixels to its unit, the picture of the triangles that follow, and returns
    /// its texture coordinates.
    Rect UseSprite(const Sprite& sprite, float density);
    void UseTexture(const Texture& newTexture) { Use(nullptr, &newTexture); }
    GlyphPicture UseGlyph(const Font::Glyph& glyph);

    void AddFan(std::span<const Vertex> corners);
    void Flush();

private:
    struct Raster {
        float density;
        Atlas* page;
        Rect uv;
    };

    void Use(Atlas* newPage, const Texture* newTexture);
    Raster Rasterize(const Sprite& sprite, float density);

    Shader shader;
    GlHandle vertexArray{GlHandle::Kind::VertexArray};
    GlHandle buffer{GlHandle::Kind::Buffer};
    std::vector<Vertex> vertices;
    Atlas* page = nullptr;
    const Texture* texture = nullptr;

    std::deque<Atlas> pages;
    std::unordered_map<const Sprite*, std::vector<Raster>> rasters;
    Atlas glyphAtlas{1};
    std::map<std::pair<const Font*, unsigned>, GlyphPicture> glyphs;
};

} // namespace Engine
