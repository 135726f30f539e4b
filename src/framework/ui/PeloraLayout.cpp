/*
 * Collects the active children and computes their positions from the node's rect, the padding, the
 * spacing and each child's size and pivot. `Apply` refills `children_` and hands it to either the
 * line or the grid arrangement. Both do the resizing of the container before they read its rect,
 * because the positions are measured from its edges. A reversed direction starts from the opposite
 * edge.
 */
#include "framework/ui/PeloraLayout.h"

#include "engine/assets/Fields.h"
#include "framework/ui/Placement.h"

namespace velmoria {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

// Rounds up: 7 children by 3 give 6 / 3 + 1 = 3. Needs a count and a divisor of at least 1, which
// the empty check in `Apply` and the lower bounds in `GridCounts` ensure.
int DivideUp(int count, int by) {
    return (count - 1) / by + 1;
}

}  // namespace

void PeloraLayout::Apply() {
    // A nested call during an arrangement has to stop here, as it would clear `children_` under
    // the loop that walks it.
    if (applying || layoutType == Type::None) return;
    children_.clear();
    for (Node& child : GetNode().Children()) {
        if (child.ActiveSelf()) children_.push_back(&child);
    }
    if (children_.empty()) return;

    applying = true;
    layoutType == Type::Grid ? ArrangeGrid() : ArrangeLine(layoutType == Type::Row ? X : Y);
    applying = false;
}

void PeloraLayout::ArrangeLine(int axis) {
    Node& node = GetNode();
    const float count = static_cast<float>(children_.size());
    const float gap = axis == X ? spacingX : spacingY;
    const float lowPadding = axis == X ? paddingLeft : paddingBottom;
    const float highPadding = axis == X ? paddingRight : paddingTop;
    // The part of the length that is not children. Paddings of 10 and 10 and a gap of 5 between 4
    // children make 35, so a container of 235 resizes each child to (235 - 35) / 4 = 50.
    const float spare = lowPadding + highPadding + gap * (count - 1);
    const auto lengthOf = [&](const Node& child) {
        const float scale = affectedByScale ? std::abs(child.transform.LocalScale()[axis]) : 1;
        return child.rect.Size()[axis] * scale;
    };

    float total = spare;
    for (Node* child : children_) {
        if (resizeMode == Resize::Children) {
            ResizeAlong(*child, axis, (node.rect.Size()[axis] - spare) / count);
        }
        // Measured after the child's resize; with `spare` included from the start, the sum is the
        // length the container needs.
        total += lengthOf(*child);
    }
    if (resizeMode == Resize::Container) ResizeAlong(node, axis, total);

    const Rect& rect = node.rect.Local();
    const bool backwards = RunsBackwards(axis);
    // The edge where the next child begins, moved past each child and its gap below.
    float start = backwards ? rect.Max()[axis] - highPadding : rect.Min()[axis] + lowPadding;
    for (Node* child : children_) {
        const float length = lengthOf(*child);
        Vec2 position = isAlign ? rect.Center() : Vec2(child->transform.LocalPosition());
        // Places the pivot so that the child's near edge lies at `start`. From 100, a child 40
        // long with a pivot of 0.5 goes to 120 forwards, or to 100 + 40 * (0.5 - 1) = 80
        // backwards.
        position[axis] = start + length * (child->rect.Pivot()[axis] - (backwards ? 1 : 0));
        PlaceAt(*child, position);
        start += backwards ? -(length + gap) : length + gap;
    }
}

IVec2 PeloraLayout::GridCounts() const {
    const int count = static_cast<int>(children_.size());
    const int fixed = std::max(constraintNum, 1);
    if (constraint == Constraint::Columns) return {fixed, DivideUp(count, fixed)};
    if (constraint == Constraint::Rows && startAxis == Axis::Columns) {
        return {DivideUp(count, fixed), fixed};
    }
    // The last column has no gap after it, so one spacing is added to the room before dividing. A
    // width of 100 with cells of 40 and a spacing of 10 gives 110 / 50, so 2 columns; a width too
    // small for one cell still gives 1.
    const float room = GetNode().rect.Width() - paddingLeft - paddingRight + spacingX;
    const int columns = std::max(FloorToInt(room / (cellSize.x + spacingX)), 1);
    return {columns, constraint == Constraint::Rows ? fixed : DivideUp(count, columns)};
}

void PeloraLayout::ArrangeGrid() {
    Node& node = GetNode();
    const IVec2 counts = GridCounts();
    const Vec2 spacing(spacingX, spacingY);
    const bool byRows = startAxis == Axis::Rows;
    if (resizeMode == Resize::Container) {
        const Vec2 padding(paddingLeft + paddingRight, paddingTop + paddingBottom);
        // One spacing is taken off because n cells have n - 1 gaps: 3 rows of 40 with a spacing of
        // 10 need 3 * 50 - 10 = 140, plus padding.
        const Vec2 size = padding + (cellSize + spacing) * Vec2(counts) - spacing;
        // Only the direction in which the grid grows is resized: the height when it fills by rows,
        // the width when by columns.
        const int axis = byRows ? Y : X;
        ResizeAlong(node, axis, size[axis]);
    }

    const Rect& rect = node.rect.Local();
    int index = 0;
    for (Node* child : children_) {
        // With 3 columns filled by rows, index 4 lands in column 1, row 1; with 2 rows filled by
        // columns, it lands in column 2, row 0.
        const IVec2 cell = byRows ? IVec2(index % counts.x, index / counts.x)
                                  : IVec2(index / counts.y, index % counts.y);
        ++index;
        if (resizeMode == Resize::Children) ResizeTo(*child, cellSize);
        const Vec2 pivot = child->rect.Pivot();
        // Uses the child's size after any resize. In a top-to-bottom grid the offset runs down
        // while the pivot counts from the bottom, hence 1 - pivot.y: a pivot of 0.25 in a child 40
        // high lies 30 below its top.
        const Vec2 offset = Vec2(paddingLeft, paddingTop) + (cellSize + spacing) * Vec2(cell) +
                            child->rect.Size() * Vec2(pivot.x, 1 - pivot.y);
        PlaceAt(*child, {RunsBackwards(X) ? rect.Max().x - offset.x : rect.x + offset.x,
                         RunsBackwards(Y) ? rect.Max().y - offset.y : rect.y + offset.y});
    }
}

bool PeloraLayout::RunsBackwards(int axis) const {
    // The y axis points up, so top to bottom is the backward order.
    return axis == X ? horizontalDirection != Horizontal::LeftToRight
                     : verticalDirection == Vertical::TopToBottom;
}

void PeloraLayout::ReadFields(Fields& fields) {
    fields.Read(
        "layoutType", layoutType,
        {{"none", Type::None}, {"row", Type::Row}, {"column", Type::Column}, {"grid", Type::Grid}});
    fields.Read(
        "resizeMode", resizeMode,
        {{"none", Resize::None}, {"container", Resize::Container}, {"children", Resize::Children}});
    fields.Read("startAxis", startAxis, {{"rows", Axis::Rows}, {"columns", Axis::Columns}});
    fields.Read("verticalDirection", verticalDirection,
                {{"down", Vertical::TopToBottom}, {"up", Vertical::BottomToTop}});
    fields.Read("horizontalDirection", horizontalDirection,
                {{"right", Horizontal::LeftToRight}, {"left", Horizontal::RightToLeft}});
    fields.Read(
        "constraint", constraint,
        {{"none", Constraint::None}, {"columns", Constraint::Columns}, {"rows", Constraint::Rows}});
    fields.Read("constraintNum", constraintNum);
    fields.Read("cellSize", cellSize);
    fields.Read("paddingLeft", paddingLeft);
    fields.Read("paddingRight", paddingRight);
    fields.Read("paddingTop", paddingTop);
    fields.Read("paddingBottom", paddingBottom);
    fields.Read("spacingX", spacingX);
    fields.Read("spacingY", spacingY);
    fields.Read("affectedByScale", affectedByScale);
    fields.Read("isAlign", isAlign);
}

}  // namespace velmoria
