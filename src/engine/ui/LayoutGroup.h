#pragma once

#include "engine/ui/Margins.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Tells the layout above it that this object takes a share of the spare room, or none of its business.
class LayoutElement final : public Widget {
public:
    float Flex() const { return flex; }
    bool IsIgnored() const { return isIgnored; }
    void SetIgnored(bool ignored);

private:
    void Describe(Fields& fields) override;

    float flex = 0;
    bool isIgnored = false;
};

/// Places its active children. While it is disabled they stay where they are.
class LayoutGroup : public Widget {
public:
    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& newPadding);

protected:
    explicit LayoutGroup(Vec2 defaultAlignment) : alignment{defaultAlignment} {}
    void Describe(Fields& fields) override;
    void OnActivate() override;

    std::vector<RectTransform*> Members() const;
    /// The rectangle less its padding.
    Rect InnerArea() const;
    static void Place(RectTransform& member, Vec2 bottomLeft, Vec2 size);

    Margins padding;
    Alignment alignment;
};

/// What rows and columns share. A child keeps its own size, except on an axis on which its anchors stretch.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float newSpacing);

    void UpdateLayout() override;
    std::optional<Vec2> ContentSize(float width) override;

protected:
    LinearLayout(int mainAxis, Vec2 defaultAlignment)
        : LayoutGroup(defaultAlignment), along(mainAxis), across(1 - mainAxis) {}
    void Describe(Fields& fields) override;

private:
    float FlexOf(const RectTransform& member) const;
    bool StretchesAcross(const RectTransform& member) const;
    Vec2 FixedSize(const std::vector<RectTransform*>& members) const;

    int along;
    int across;
    float spacing = 0;
    bool stretch = false;
    bool reverse = false;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0, {0.5f, 0.5f}) {}
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1, {0.5f, 1}) {}
};

/// Cells of one size, in reading order. A last row that is not full is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    void UpdateLayout() override;
    std::optional<Vec2> ContentSize(float width) override;

private:
    void Describe(Fields& fields) override;
    int ColumnsIn(float width, int count) const;
    Vec2 SizeOf(int columnCount, int count) const;

    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;
};

} // namespace Engine
