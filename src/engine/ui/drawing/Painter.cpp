/*
 * Turns the sprites, textures, glyphs and plain areas of one widget into polygons, and passes them
 * to the batch as coloured corners in clip space. The polygons are built and cut in the widget's
 * own plane, and Emit, where all drawing ends, projects them last. The constructor sets the matrix
 * and the cuts that keep the widget inside its visible area; SetCuts adds others behind those.
 * Gradient and cuts apply to what is drawn after they are set. A picture must be chosen in the
 * batch before its polygon is emitted, since the batch draws triangles with the picture current at
 * the time.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Sprite.h"

#include <glm/gtc/matrix_access.hpp>

namespace Engine {
namespace {

/// How far outlines and shadows may reach beyond a widget's rectangle.
constexpr float Overhang = 32;
constexpr Batch::Look PictureLook{Batch::Source::Picture};

// White at half opacity under an alpha of 0.5 gives 0.25 in all four channels. Only the opacity is
// clamped here; Emit clamps the rest.
Vec4 Premultiplied(Color color, float alpha) {
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a * alpha);
}

} // namespace

Painter::Painter(Batch& target, const RectTransform& rectangle, const WidgetState& state)
    : batch(target), localToClip(state.worldToClip * state.distortion * rectangle.Object().WorldMatrix()),
      alpha(state.alpha) {
    const Rect area = rectangle.LocalRect();
    const Rect reach = ScreenSpace::BoundsOf({area.min - Overhang, area.max + Overhang}, localToClip);
    const Rect visible = reach.Intersection(state.visibleArea);
    isVisible = alpha > 0 && !visible.IsEmpty();
    batch.StartWidget();
    // A widget that lies wholly inside, overhang included, gets no cuts, which spares Emit the
    // tests.
    if (isVisible && visible != reach) {
        CutTo(state.visibleArea);
    }
}

// Being right of the left edge means x / w >= low, or x - low * w >= 0 where w is positive. That
// form is linear in the widget's x and y, so it gives a straight cut in its plane even under
// perspective. The z column is dropped because everything is drawn at z = 0.
void Painter::CutTo(const Rect& screenArea) {
    const auto row = [this](int index) {
        const Vec4 coefficients = glm::row(localToClip, index);
        return Vec3(coefficients.x, coefficients.y, coefficients.w);
    };
    // From pixels to the range -1 to 1: pixel 250 of 1000 becomes -0.5.
    const Vec2 low = screenArea.min * 2.0f / Vec2(Screen::Size()) - 1.0f;
    const Vec2 high = screenArea.max * 2.0f / Vec2(Screen::Size()) - 1.0f;
    for (const int axis : {0, 1}) {
        cuts[clipCutCount++] = {row(axis) - low[axis] * row(3)};
        cuts[clipCutCount++] = {high[axis] * row(3) - row(axis)};
    }
    cutCount = clipCutCount;
}

void Painter::SetGradient(Color top, Color bottom, const Rect& area) {
    topColor = Premultiplied(top, alpha);
    bottomColor = Premultiplied(bottom, alpha);
    gradientArea = area;
}

void Painter::SetCuts(std::initializer_list<Cut> newCuts) {
    // Overwrites the cuts of the last call but keeps those of the visible area, so an empty list
    // just removes the former.
    cutCount = clipCutCount;
    for (const Cut& cut : newCuts) {
        cuts.at(cutCount++) = cut;
    }
}

/// Screen pixels to a unit of the widget. Scales near the canvas's own count as that, so that whatever pops or pulses
/// is rasterised once, at its size at rest.
float Painter::RasterDensity() const {
    const Vec2 halfScreen = Vec2(Screen::Size()) / 2.0f;
    // The longer of the two axes counts, so that a widget squeezed one way stays sharp the other
    // way.
    const float pixels =
        std::max(glm::length(Vec2(localToClip[0]) * halfScreen), glm::length(Vec2(localToClip[1]) * halfScreen)) /
        localToClip[3].w;
    const float zoom = pixels / Canvas::ScaleFactor();
    // With a canvas scale of 2, a unit that covers 2.4 pixels has a zoom of 1.2 and gets 2, while
    // one that covers 3 has 1.5 and gets 4.
    return Canvas::ScaleFactor() * (zoom < 0.45f ? 0.4f : zoom < 1.3f ? 1 : zoom < 2.6f ? 2 : 4);
}

// The height of a screen pixel in the widget's units: 0.4 where a unit covers 2.5 pixels, and 0
// where the widget is flattened to nothing.
float Painter::PixelHeight() const {
    const float pixels = glm::length(Vec2(localToClip[1]) * (Vec2(Screen::Size()) / 2.0f)) / localToClip[3].w;
    return pixels > 0 ? 1 / pixels : 0;
}

void Painter::DrawRectangle(const Rect& area) {
    Emit(Quad(area, {}), {});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area) {
    const Vec2 stretch = area.Size() / sprite.Size();
    // The geometric mean of both stretches: a square sprite drawn twice as wide and half as high
    // keeps its density.
    Emit(Quad(area, batch.UseSprite(sprite, RasterDensity() * std::sqrt(stretch.x * stretch.y))), PictureLook);
}

// Shrinks the borders until opposite ones fit side by side: 40 units of border in an area 30 wide
// allow at most 0.75.
float Painter::FittedBorderScale(const Sprite& sprite, const Rect& area, float borderScale) {
    const Vec2 room = area.Size() / sprite.Border().Total();
    return std::min({borderScale, room.x, room.y});
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale) {
    const float scale = FittedBorderScale(sprite, area, borderScale);
    // The corners are drawn at this scale, so it sets the density, however far the middle is
    // stretched.
    const Rect uv = batch.UseSprite(sprite, RasterDensity() * scale);
    const Margins& border = sprite.Border();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    // Four lines each way bound the nine slices, and `uvs` holds the texture coordinates at the
    // same indices.
    const std::array lines{area.min, area.min + border.Min() * scale, area.max - border.Max() * scale, area.max};
    const std::array uvs{uv.min, uv.min + border.Min() * uvPerUnit, uv.max - border.Max() * uvPerUnit, uv.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            if (!slice.IsEmpty()) {
                Emit(Quad(slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}), PictureLook);
            }
        }
    }
}

// The first two numbers of the transform scale and the last two shift, counted from the top: (1,
// 1, 0, 0) runs from (0, 1) at the bottom left to (1, 0) at the top right.
void Painter::DrawTexture(const Texture& texture, const Rect& area, Vec4 transform) {
    batch.UseTexture(texture);
    // A texture's rows run from the top down.
    const Vec2 bottomLeft(transform.z, 1 - transform.w);
    Emit(Quad(area, {bottomLeft, bottomLeft + Vec2(transform.x, -transform.y)}), PictureLook);
}

void Painter::DrawGlyph(const Font::Glyph& glyph, Vec2 pen, float fontSize, const GlyphShape& shape) {
    const Batch::GlyphPicture picture = batch.UseGlyph(glyph);
    if (picture.bounds.IsEmpty()) {
        return;
    }
    Polygon quad = Quad({pen + picture.bounds.min * fontSize, pen + picture.bounds.max * fontSize}, picture.uv);
    for (Corner& corner : std::span(quad.corners).first(quad.count)) {
        // Leans about the baseline: with a slant of 0.2, a corner 10 above it moves 2 to the
        // right, and one below it moves left.
        corner.position.x += (corner.position.y - pen.y) * shape.slant;
    }
    // No spread gives 128, about the middle of the field, where the glyph's own outline lies; a
    // spread of half the reach gives 64. The lower limit keeps the level above zero, by which the
    // shader divides.
    const float edge = std::max(1 - shape.spread / Font::DistanceField::Reach, 0.15f);
    Emit(quad, {Batch::Source::Glyph, static_cast<std::uint8_t>(shape.isHollow ? 255 : 0),
                static_cast<std::uint8_t>(edge * 128)});
}

// The corners go round the outline, an order that both After and the batch's fan rely on.
Painter::Polygon Painter::Quad(const Rect& area, const Rect& uv) {
    Polygon quad;
    quad.Add({area.min, uv.min});
    quad.Add({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}});
    quad.Add({area.max, uv.max});
    quad.Add({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}});
    return quad;
}

// Keeps the part with a margin of zero or more. A convex polygon gains at most one corner by each
// cut, which `corners` must have room for.
Painter::Polygon Painter::Polygon::After(const Cut& cut) const {
    Polygon rest;
    for (std::size_t index = 0; index < count; ++index) {
        const Corner& from = corners[index];
        const Corner& to = corners[(index + 1) % count];
        const float fromMargin = cut.Margin(from.position);
        const float toMargin = cut.Margin(to.position);
        if (fromMargin >= 0) {
            rest.Add(from);
        }
        if ((fromMargin >= 0) != (toMargin >= 0)) {
            // Margins of 3 and -1 put the new corner at 0.75 of the way. The signs differ here, so
            // the divisor is never zero.
            const float factor = fromMargin / (fromMargin - toMargin);
            rest.Add({glm::mix(from.position, to.position, factor), glm::mix(from.uv, to.uv, factor)});
        }
    }
    return rest;
}

// Also true of a polygon without corners, so once nothing is left, further cuts are passed over.
bool Painter::Polygon::IsWithin(const Cut& cut) const {
    return std::ranges::all_of(std::span(corners).first(count),
                               [&cut](const Corner& corner) { return cut.Margin(corner.position) >= 0; });
}

void Painter::Emit(Polygon polygon, Batch::Look look) {
    for (const Cut& cut : std::span(cuts).first(cutCount)) {
        if (!polygon.IsWithin(cut)) {
            polygon = polygon.After(cut);
        }
    }
    look.greyness = isGreyscale ? 255 : 0;
    std::array<Batch::Vertex, std::tuple_size_v<decltype(polygon.corners)>> vertices;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const auto [position, uv] = polygon.corners[index];
        // Taken after cutting, so new corners get the gradient's colour at their own height.
        const Vec4 color =
            glm::mix(bottomColor, topColor, InverseLerp(gradientArea.min.y, gradientArea.max.y, position.y));
        // The added half makes the conversion to bytes round instead of truncate: 0.5 becomes 128.
        vertices[index] = {localToClip * Vec4(position, 0, 1), uv, glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f, look};
    }
    // What was cut away entirely arrives with fewer than three corners, which the batch ignores.
    batch.AddFan(std::span(vertices).first(polygon.count));
}

} // namespace Engine
