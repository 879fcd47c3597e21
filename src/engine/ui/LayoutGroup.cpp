/*
 * Arranges an object's active children in a line or a grid, inside its rectangle less the padding.
 * A pass gathers the members afresh, measures them and then sets size and position through Place;
 * ContentSize uses the same measuring helpers, so both count gaps alike. Setters only mark the
 * rectangle as due, and the placing waits for RectTransform::UpdateLayouts. Rows and columns share
 * one algorithm, in which `along` is the index of the main axis (0 for x, 1 for y) and `across`
 * the other.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Fitters.h"

namespace Engine {
namespace {

// On an axis that a fitter governs, the member counts as fixed; stretching it too would have
// layout and fitter overwrite each other's size.
bool FitsItself(const RectTransform& member, int axis) {
    const auto fitter = member.Get<SizeFitter>();
    return fitter && fitter->Fits(axis);
}

} // namespace

ENGINE_REGISTER(LayoutElement);
ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout);

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("flex", flex);
    fields.Optional("ignore", isIgnored);
}

void LayoutElement::SetIgnored(bool ignored) {
    isIgnored = ignored;
    if (RectTransform* parent = Rectangle().ParentRect()) {
        parent->InvalidateLayout();
    }
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", alignment);
}

// RunLayout passes over disabled widgets, so changes made meanwhile have yet to be applied.
void LayoutGroup::OnActivate() {
    Rectangle().InvalidateLayout();
}

void LayoutGroup::SetPadding(const Margins& newPadding) {
    padding = newPadding;
    Rectangle().InvalidateLayout();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject& child : Object().Children()) {
        const auto rectangle = child.Get<RectTransform>();
        const auto element = child.Get<LayoutElement>();
        if (rectangle && child.IsActiveSelf() && !(element && element->IsIgnored())) {
            members.push_back(rectangle);
        }
    }
    return members;
}

Rect LayoutGroup::InnerArea() const {
    const Rect area = Rectangle().LocalRect();
    return {area.min + padding.Min(), area.max - padding.Max()};
}

void LayoutGroup::Place(RectTransform& member, Vec2 bottomLeft, Vec2 size) {
    // A new size makes the rectangle above, and so this group, due again; once a round sets the
    // same size, Follow sees no change and the rounds end.
    member.SetSize(size);
    member.Object().SetLocalPosition({bottomLeft + size * member.Pivot(), member.Object().LocalPosition().z});
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("stretch", stretch);
    fields.Optional("reverse", reverse);
}

void LinearLayout::SetSpacing(float newSpacing) {
    spacing = newSpacing;
    Rectangle().InvalidateLayout();
}

// Zero means a fixed length. A fitter outranks a flex, and a flex above zero outranks stretching
// anchors, which count as a share of 1.
float LinearLayout::FlexOf(const RectTransform& member) const {
    if (FitsItself(member, along)) {
        return 0;
    }
    if (const auto element = member.Get<LayoutElement>(); element && element->Flex() > 0) {
        return element->Flex();
    }
    return member.GetAnchors().Stretches(along) ? 1 : 0;
}

bool LinearLayout::StretchesAcross(const RectTransform& member) const {
    return (stretch || member.GetAnchors().Stretches(across)) && !FitsItself(member, across);
}

Vec2 LinearLayout::FixedSize(const std::vector<RectTransform*>& members) const {
    Vec2 size{0};
    // Starting one gap short leaves gaps only between members: lengths 30 and 50 with spacing 10
    // give -10 + 40 + 60 = 90. Flexible members add their gap but no length.
    size[along] = members.empty() ? 0 : -spacing;
    for (const RectTransform* member : members) {
        size[along] += spacing + (FlexOf(*member) > 0 ? 0 : member->Size()[along]);
        size[across] = std::max(size[across], StretchesAcross(*member) ? 0 : member->Size()[across]);
    }
    return size;
}

std::optional<Vec2> LinearLayout::ContentSize(float) {
    return FixedSize(Members()) + padding.Total();
}

void LinearLayout::UpdateLayout() {
    std::vector<RectTransform*> members = Members();
    // Members are placed from the low end of the axis, which for a column is the bottom.
    if (reverse != (along == 1)) {
        std::ranges::reverse(members);
    }
    float totalFlex = 0;
    for (const RectTransform* member : members) {
        totalFlex += FlexOf(*member);
    }

    const Rect area = InnerArea();
    const float spare = area.Size()[along] - FixedSize(members)[along];
    // Flexible members take all the positive spare, which leaves alignment nothing to shift: 200
    // spare and flexes of 1 and 3 give 50 and 150. When the members overflow, `shared` is zero and
    // alignment splits the negative spare.
    const float shared = totalFlex > 0 ? std::max(spare, 0.0f) : 0;
    Vec2 corner;
    corner[along] = area.min[along] + (spare - shared) * alignment.point[along];
    for (RectTransform* member : members) {
        Vec2 size = member->Size();
        if (const float flex = FlexOf(*member); flex > 0) {
            size[along] = shared * flex / totalFlex;
        }
        if (StretchesAcross(*member)) {
            size[across] = area.Size()[across];
        }
        corner[across] = area.min[across] + (area.Size()[across] - size[across]) * alignment.point[across];
        Place(*member, corner, size);
        corner[along] += size[along] + spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", cell);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
}

int GridLayout::ColumnsIn(float width, int count) const {
    // The last cell needs no gap, hence the added spacing: three cells of 100 with spacing 10 fit
    // in 320, as 330 / 110 = 3. The extra 0.1 keeps a width that is a rounding error short from
    // losing a column.
    const int fitting = FloorToInt((width - padding.Total().x + spacing.x + 0.1f) / (cell.x + spacing.x));
    // At least one, even with no members, since SizeOf and UpdateLayout divide by it.
    return std::max(1, std::min(columns > 0 ? columns : fitting, count));
}

Vec2 GridLayout::SizeOf(int columnCount, int count) const {
    // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
    const Vec2 cells(columnCount, (count + columnCount - 1) / columnCount);
    return count > 0 ? cells * (cell + spacing) - spacing : Vec2(0);
}

std::optional<Vec2> GridLayout::ContentSize(float width) {
    const auto count = static_cast<int>(Members().size());
    return SizeOf(ColumnsIn(width, count), count) + padding.Total();
}

void GridLayout::UpdateLayout() {
    const std::vector<RectTransform*> members = Members();
    const auto count = static_cast<int>(members.size());
    const int columnCount = ColumnsIn(Rectangle().Width(), count);
    const Rect area = InnerArea();
    const float top = area.max.y - (area.Height() - SizeOf(columnCount, count).y) * (1 - alignment.point.y);
    for (int index = 0; index < count; ++index) {
        const int row = index / columnCount;
        const int inRow = std::min(columnCount, count - row * columnCount);
        const float left = area.min.x + (area.Width() - SizeOf(inRow, inRow).x) * alignment.point.x;
        // Rows run downwards but Place wants the bottom left corner, hence `top - cell.y` and the
        // negative row.
        Place(*members[index], Vec2(left, top - cell.y) + Vec2(index % columnCount, -row) * (cell + spacing), cell);
    }
}

} // namespace Engine
