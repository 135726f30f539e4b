/*
 * Lays out children by a running cell number, and works out the size of the whole grid from the
 * same count. Arrange and PreferredSize agree because both use TakesCell and Columns.
 */
#include "engine/ui/GridLayout.h"

#include "engine/assets/Fields.h"

namespace velmoria {
namespace {

/// A child on its way out gives up its cell at once, so that a refilled grid never jumps.
bool TakesCell(const Node& child) {
    return child.ActiveSelf() && !child.IsDoomed();
}

}  // namespace

void GridLayout::Arrange() {
    const Node& node = GetNode();
    int cell = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        // A skipped child uses up no cell number and keeps the rectangle it had.
        if (!TakesCell(node.Child(i))) continue;
        RectTransform& rect = node.Child(i).rect;
        // With 2 columns, cells of 100, spacing of 10 and no padding, cell 3 is in column 1 of row
        // 1, with its corner at (110, 110), measured downwards.
        const Vec2 corner = Vec2(padding.left, padding.top) +
                            Vec2(IVec2(cell % Columns(), cell / Columns())) * (cellSize + spacing);
        rect.SetAnchor({0, 1});
        rect.SetSizeDelta(cellSize);
        // Turns the downward corner into the cell's lower left, then moves to the pivot: (110,
        // 110) gives (110, -210), and a centred pivot (160, -160).
        rect.SetAnchoredPosition(Vec2(corner.x, -corner.y - cellSize.y) + cellSize * rect.Pivot());
        ++cell;
    }
}

Vec2 GridLayout::PreferredSize() const {
    int cells = 0;
    for (const Node& child : GetNode().Children()) cells += TakesCell(child) ? 1 : 0;
    // Rows are rounded up, so 5 cells in 2 columns take 3. The width counts all columns, even
    // unfilled ones.
    const Vec2 counts = IVec2(Columns(), (cells + Columns() - 1) / Columns());
    // There is one gap fewer than there are cells; the maximum keeps an empty grid from getting a
    // negative height.
    const Vec2 grid = glm::max(counts * (cellSize + spacing) - spacing, 0.0f);
    return grid + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayout::ReadFields(Fields& fields) {
    fields.Read("columns", columns);
    fields.Read("cellSize", cellSize);
    fields.Read("spacing", spacing);
    if (Vec4 sides{}; fields.Read("padding", sides)) {
        // The field's order is left, bottom, right, top.
        padding = {.left = sides[0], .right = sides[2], .top = sides[3], .bottom = sides[1]};
    }
}

}  // namespace velmoria
