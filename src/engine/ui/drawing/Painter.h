#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/drawing/Batch.h"

namespace Engine {

/// A straight line across a widget's plane, on one side of which nothing is drawn.
struct Cut {
    static Cut Through(Vec2 point, Vec2 keptSide) { return {{keptSide, -glm::dot(point, keptSide)}}; }
    /// Negative on the side that is cut off.
    float Margin(Vec2 point) const { return glm::dot(line, Vec3(point, 1)); }

    Vec3 line;
};

struct GlyphShape {
    /// Thickens the glyph all round, in font sizes.
    float spread = 0;
    /// Leaves only what the spread adds.
    bool isHollow = false;
    float slant = 0;
};

/// What one widget draws with, in its own space. Clipping and partial fills cut the shapes before they reach the
/// batch, so neither costs a draw call.
class Painter {
public:
    Painter(Batch& target, const RectTransform& rectangle, const WidgetState& state);

    /// False when the widget is faded out, clipped away or off the screen.
    bool IsVisible() const { return isVisible; }
    /// That of the groups around the widget, which the painter applies by itself.
    float Alpha() const { return alpha; }

    void SetColor(Color color) { SetGradient(color, color, {}); }
    void SetGradient(Color top, Color bottom, const Rect& area);
    void SetGreyscale(bool greyscale) { isGreyscale = greyscale; }
    /// At most two. They replace the earlier ones.
    void SetCuts(std::initializer_list<Cut> newCuts);

    void DrawRectangle(const Rect& area);
    void DrawSprite(const Sprite& sprite, const Rect& area);
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale);
    /// The transform is a scale in x and y and an offset in z and w.
    void DrawTexture(const Texture& texture, const Rect& area, Vec4 transform);
    void DrawGlyph(const Font::Glyph& glyph, Vec2 pen, float fontSize, const GlyphShape& shape);

    /// How tall one pixel of the screen is in the widget's own units, for lines that must never vanish.
    float PixelHeight() const;

    /// Borders shrink together where the area is too small for them, so that corners stay round.
    static float FittedBorderScale(const Sprite& sprite, const Rect& area, float borderScale);

private:
    static constexpr std::size_t MaxCuts = 6;

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    struct Polygon {
        void Add(const Corner& corner) { corners.at(count++) = corner; }
        Polygon After(const Cut& cut) const;
        /// Whether the cut leaves it whole, as it does most polygons.
        bool IsWithin(const Cut& cut) const;

        std::array<Corner, 4 + 2 * MaxCuts> corners;
        std::size_t count = 0;
    };

    static Polygon Quad(const Rect& area, const Rect& uv);
    void CutTo(const Rect& screenArea);
    float RasterDensity() const;
    void Emit(Polygon polygon, Batch::Look look);

    Batch& batch;
    Mat4 localToClip;
    float alpha;
    bool isVisible = false;

    std::array<Cut, MaxCuts> cuts;
    std::size_t clipCutCount = 0;
    std::size_t cutCount = 0;
    Vec4 topColor{1};
    Vec4 bottomColor{1};
    Rect gradientArea;
    bool isGreyscale = false;
};

} // namespace Engine
