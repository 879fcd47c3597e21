#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Shader.h"
#include "engine/render/gpu/StreamBuffer.h"
#include "engine/text/Font.h"
#include "engine/ui/drawing/Atlas.h"

#include <deque>
#include <functional>
#include <map>

namespace Engine {

class Sprite;
class Texture;

/// The GL side of the interface: gathers the triangles of sprites, glyphs and plain colour, and keeps the atlases that
/// they use. A batch ends only where the sprite page or texture changes, and is drawn in a few calls, each by a program
/// that reads only the textures that its triangles need.
class Batch {
public:
    enum class Source : std::uint8_t { Plain = 0, Glyph = 128, Picture = 255 };

    /// The numbers are 255ths.
    struct Look {
        Source source = Source::Plain;
        /// How much of a thickened glyph's own shape is left out, and the level of its field at which it ends.
        std::uint8_t hollowness = 0;
        std::uint8_t edge = 0;
        std::uint8_t greyness = 0;
    };

    struct Vertex {
        Vec4 position;
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 color;
        Look look;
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
    /// Runs the drawing without drawing: it only notes the sprites that no atlas holds yet, which are then rasterised
    /// side by side. A screen full of new pictures costs its first frame about its largest one rather than their sum.
    void Foresee(const std::function<void()>& drawing);
    GlyphPicture UseGlyph(const Font::Glyph& glyph);
    /// Makes one more letter of the Latin alphabet ahead of its use, which would otherwise cost a screen its first
    /// frame.
    void PrepareCommonGlyph();

    /// Starts the triangles of another widget, which may be drawn before those of neighbours that it does not touch.
    void StartWidget() { startsRun = true; }
    void AddFan(std::span<const Vertex> corners);
    void Flush();

    /// The textures that triangles read, a bit each.
    enum Reads : std::uint8_t { ReadsNothing = 0, ReadsPicture = 1, ReadsGlyphs = 2, ReadsBoth = 3 };

    /// Triangles of one widget, one after another, that read the same textures, with about how many pixels they cover
    /// and where.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        Reads reads = ReadsNothing;
        float pixels = 0;
        /// On the screen, in pixels.
        Rect box;
    };

    /// Puts each run with the earliest one that reads the same textures, where nothing drawn between them reaches its
    /// pixels, so that the picture stays the same and fewer calls draw it. Copies the vertices in that order, or leaves
    /// `to` empty where it is theirs already.
    static std::vector<Run> Arranged(std::span<const Run> runs, std::span<const Vertex> from, std::vector<Vertex>& to);
    /// Joins neighbours, where a call of their own costs more than the pixels that it spares a texture, until there are
    /// at most so many.
    static std::vector<Run> Grouped(std::span<const Run> runs, std::size_t mostCalls);

private:
    struct Raster {
        float density;
        Atlas* page;
        Rect uv;
    };

    struct Foreseen {
        const Sprite* sprite;
        float density;
        std::optional<Bitmap> bitmap;
    };

    void Use(Atlas* newPage, const Texture* newTexture);
    Raster Rasterize(const Sprite& sprite, float density);
    Raster Store(const Sprite& sprite, float density, const Bitmap& bitmap);
    void RasterizeForeseen();

    std::array<Shader, 4> programs;
    GlHandle vertexArray{GlHandle::Kind::VertexArray};
    StreamBuffer buffer;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    bool startsRun = false;
    /// The vertices in the order in which they are drawn.
    std::vector<Vertex> arranged;
    Atlas* page = nullptr;
    const Texture* texture = nullptr;

    std::deque<Atlas> pages;
    std::unordered_map<const Sprite*, std::vector<Raster>> rasters;
    Atlas glyphAtlas{1};
    std::map<std::pair<const Font*, unsigned>, GlyphPicture> glyphs;
    char32_t nextCommonLetter = U'!';
    /// While the drawing is only foreseen.
    std::optional<std::vector<Foreseen>> foreseen;
};

} // namespace Engine
