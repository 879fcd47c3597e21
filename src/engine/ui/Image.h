#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Material;
class Texture;

/// Where a partly filled image begins. The round fills start at the top.
enum class FillFrom { Left, Right, Top, Bottom, Clockwise, Counterclockwise };

inline EnumTable<FillFrom> NamesOf(FillFrom) {
    using enum FillFrom;
    return {{Left, "left"},     {Right, "right"},         {Top, "top"},
            {Bottom, "bottom"}, {Clockwise, "clockwise"}, {Counterclockwise, "counterclockwise"}};
}

/// Shows a sprite, a texture, or without either a plain rectangle, tinted by its colour.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite);
    /// Shown in place of the sprite until it is set to null.
    const Sprite* OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(const Sprite* newSprite) { overrideSprite = newSprite; }
    /// The sprite that is on the screen now.
    const Sprite* ShownSprite() const;
    /// The shown sprite's own size.
    Vec2 PreferredSize() const;

    /// A picture, such as a decoded photo, shown in place of any sprite.
    void SetTexture(std::shared_ptr<const Texture> newTexture) { texture = std::move(newTexture); }
    /// A material tints the image and can make it grey; if it has a texture, that is shown, and may scroll.
    const Material* GetMaterial() const { return material; }
    void SetMaterial(const Material* newMaterial) { material = newMaterial; }
    void SetGreyscale(bool greyscale) { isGreyscale = greyscale; }

    /// How much of the image shows, from 0 to 1. A nine-sliced bar keeps its round end.
    float Fill() const { return fill; }
    void SetFill(float newFill) { fill = Clamp01(newFill); }

    /// Where it draws the middle of a sliced sprite whole and untinted by transparency, in its own plane; empty for any
    /// other image. Whether the sprite is opaque there is for whoever asks to know.
    Rect OpaqueMiddle() const;

    void Draw(Painter& painter) override;
    std::optional<Vec2> ContentSize(float width) override;

private:
    friend class Button;

    void Describe(Fields& fields) override;

    Rect DrawnArea() const;
    void DrawLinearFill(Painter& painter, Rect area) const;
    void DrawRadialFill(Painter& painter, const Rect& area) const;
    void DrawWhole(Painter& painter, const Rect& area) const;
    const Texture* ShownTexture() const;

    const Sprite* sprite = nullptr;
    const Sprite* overrideSprite = nullptr;
    /// Set by a button while it cannot be pressed.
    const Sprite* disabledSprite = nullptr;
    std::shared_ptr<const Texture> texture;
    const Material* material = nullptr;
    std::optional<Color> bottomColor;
    float borderScale = 1;
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool keepAspect = true;
    bool isGreyscale = false;
};

} // namespace Engine
