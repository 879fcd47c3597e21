#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Sizes its rectangle to the layout, label or image on the same object.
class SizeFitter final : public Widget {
public:
    bool Fits(int axis) const { return fits[axis] && IsEnabled(); }

    void UpdateLayout() override;

private:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void OnActivate() override;
    std::optional<Vec2> Measure(float width) const;

    glm::bvec2 fits{false};
    /// On each side.
    Vec2 padding{0};
    float maxWidth = std::numeric_limits<float>::infinity();
};

enum class AspectMode { Fit, Cover, WidthFromHeight, HeightFromWidth };

inline EnumTable<AspectMode> NamesOf(AspectMode) {
    using enum AspectMode;
    return {
        {Fit, "fit"}, {Cover, "cover"}, {WidthFromHeight, "width-from-height"}, {HeightFromWidth, "height-from-width"}};
}

/// Keeps its rectangle in proportion: inside or over the parent, or one side after the other.
class AspectFitter final : public Widget {
public:
    /// Width over height.
    void SetRatio(float newRatio);

    void UpdateLayout() override;

private:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    float ratio = 1;
    AspectMode mode = AspectMode::Fit;
};

/// Fills its parent, less whatever a notch or a rounded corner covers at the screen's top and bottom.
class SafeArea final : public Widget {
public:
    void UpdateLayout() override;

private:
    void Describe(Fields& fields) override;
    void OnActivate() override { UpdateLayout(); }
    void Tick() override;

    bool top = true;
    bool bottom = true;
    Rect fittedTo;
};

} // namespace Engine
