/*
 * Chooses what an image shows, where, and how much of it. Draw sets the gradient and greyscale on
 * the painter, then a partial fill sets cuts, and each path ends in DrawWhole, which picks the
 * painter's call for a texture, plain rectangle, sliced or simple sprite. A texture goes before
 * any sprite.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/ui/drawing/Painter.h"

#include <numbers>

namespace Engine {

ENGINE_REGISTER(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("bottomColor", bottomColor);
    fields.Optional("keepAspect", keepAspect);
    fields.Optional("borderScale", borderScale);
    fields.Optional("fill", fill);
    fields.Optional("fillFrom", fillFrom);
    fields.Optional("greyscale", isGreyscale);
    fields.Optional("material", material);
    fields.Animated("fill", this, &Image::SetFill);
}

void Image::SetSprite(const Sprite* newSprite) {
    // The sprite's size is what ContentSize reports to a fitter, so only a real change asks for a
    // new layout.
    if (std::exchange(sprite, newSprite) != newSprite) {
        Rectangle().InvalidateLayout();
    }
}

const Sprite* Image::ShownSprite() const {
    return disabledSprite ? disabledSprite : overrideSprite ? overrideSprite : sprite;
}

// The image's own texture goes before the material's; null means that the sprite or a plain
// rectangle shows.
const Texture* Image::ShownTexture() const {
    return texture || !material ? texture.get() : material->texture;
}

Vec2 Image::PreferredSize() const {
    return ShownSprite() ? ShownSprite()->Size() : Vec2(0);
}

std::optional<Vec2> Image::ContentSize(float) {
    return PreferredSize();
}

Rect Image::DrawnArea() const {
    const Rect area = Rectangle().LocalRect();
    const Sprite* shown = ShownSprite();
    if (!keepAspect || !shown || shown->IsSliced() || ShownTexture()) {
        return area;
    }
    // The smaller ratio keeps the sprite inside: 50 x 50 in an area of 200 x 100 gives 4 and 2, so
    // it is drawn at 100 x 100 in the centre.
    const Vec2 ratio = area.Size() / shown->Size();
    const Vec2 halfSize = shown->Size() * std::min(ratio.x, ratio.y) / 2.0f;
    return {area.Center() - halfSize, area.Center() + halfSize};
}

Rect Image::OpaqueMiddle() const {
    const Sprite* shown = ShownSprite();
    const Color top = GetColor();
    const Color bottom = bottomColor.value_or(top);
    // Whatever could thin, cut or replace the middle rules it out, any material included.
    if (!shown || !shown->IsSliced() || ShownTexture() || material || fill < 1 || top.a < 1 || bottom.a < 1) {
        return {};
    }
    const Rect area = DrawnArea();
    const float scale = Painter::FittedBorderScale(*shown, area, borderScale);
    return {area.min + shown->Border().Min() * scale, area.max - shown->Border().Max() * scale};
}

void Image::Draw(Painter& painter) {
    const Rect area = DrawnArea();
    const Color tint = material ? material->tint : Color::White();
    const Color top = GetColor() * tint;
    const Color bottom = bottomColor ? *bottomColor * tint : top;
    // Both ends of the gradient must be transparent before drawing can be skipped.
    if (fill <= 0 || area.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) {
        return;
    }
    painter.SetGradient(top, bottom, area);
    painter.SetGreyscale(isGreyscale || (material && material->isGreyscale));
    if (fill >= 1) {
        DrawWhole(painter, area);
    } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Counterclockwise) {
        DrawRadialFill(painter, area);
    } else {
        DrawLinearFill(painter, area);
    }
}

void Image::DrawLinearFill(Painter& painter, Rect area) const {
    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
    const bool ascends = fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom;
    Vec2 direction{0};
    direction[axis] = ascends ? 1 : -1;
    const Vec2 start = ascends ? area.min : area.max;
    const float length = area.Size()[axis] * fill;

    // A sliced bar is drawn shorter, and is only cut once it has no middle left to give up.
    if (const Sprite* shown = ShownSprite(); shown && shown->IsSliced() && !ShownTexture()) {
        // With ends of 40 in a bar of 100, a fill of 0.5 shortens the bar to 50. A fill of 0.3
        // stops shortening at 40 and leaves the cut below to take it to 30, so the ends are not
        // squashed.
        const float ends = shown->Border().Total()[axis] * Painter::FittedBorderScale(*shown, area, borderScale);
        (ascends ? area.max : area.min)[axis] = start[axis] + direction[axis] * std::max(length, ends);
    }
    // The cut faces back towards the start and keeps that side.
    painter.SetCuts({Cut::Through(start + direction * length, -direction)});
    DrawWhole(painter, area);
}

// Two cuts together keep at most half a turn, so a fill above 0.5 takes two draws: the first half
// whole, then the rest. Clockwise at 0.75, that is the right half and then the lower left quarter.
void Image::DrawRadialFill(Painter& painter, const Rect& area) const {
    const float side = fillFrom == FillFrom::Clockwise ? 1 : -1;
    const float angle = fill * 2 * std::numbers::pi_v<float>;
    const Cut firstHalf = Cut::Through(area.Center(), {side, 0});
    const Cut secondHalf = Cut::Through(area.Center(), {-side, 0});
    // Keeps the half turn that ends at the fill's angle, counted from the top; the other cut
    // removes the part of it before the start. At 0.25 clockwise, the upper right quarter is left.
    const Cut swept = Cut::Through(area.Center(), {-side * std::cos(angle), std::sin(angle)});
    if (fill > 0.5f) {
        painter.SetCuts({firstHalf});
        DrawWhole(painter, area);
    }
    painter.SetCuts({fill > 0.5f ? secondHalf : firstHalf, swept});
    DrawWhole(painter, area);
}

void Image::DrawWhole(Painter& painter, const Rect& area) const {
    if (const Texture* picture = ShownTexture()) {
        painter.DrawTexture(*picture, area, material ? material->TextureTransform() : Vec4(1, 1, 0, 0));
    } else if (const Sprite* shown = ShownSprite(); !shown) {
        painter.DrawRectangle(area);
    } else if (shown->IsSliced()) {
        painter.DrawSliced(*shown, area, borderScale);
    } else {
        painter.DrawSprite(*shown, area);
    }
}

} // namespace Engine
