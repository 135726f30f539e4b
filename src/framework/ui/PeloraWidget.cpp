/*
 * Apply turns the flags and distances into optional distances for each axis, then resizes and
 * moves the node, horizontally first. It runs on enabling, on a change of the rect and in every
 * LateUpdate. The writes go through Placement, so a node that already fits is not written again.
 */
#include "framework/ui/PeloraWidget.h"

#include <optional>

#include "engine/assets/Fields.h"
#include "framework/ui/Placement.h"

namespace velmoria {
namespace {

/// The distances that hold along one axis, in canvas units.
struct Alignment {
    // From the parent's left or bottom edge to the node's.
    std::optional<float> low;
    // From the node's right or top edge to the parent's.
    std::optional<float> high;
    // From the parent's centre to the node's position, which need not be the node's own centre.
    std::optional<float> centre;
};

void AlignAlong(Node& node, int axis, const Alignment& alignment) {
    const auto& [low, high, centre] = alignment;
    const Rect& parent = node.Parent()->rect.Local();
    Vec2 position = node.transform.LocalPosition();
    // Two held edges stretch the node: in a parent 500 wide, 20 and 30 leave 450. Distances that
    // add up to more than the parent leave 0.
    if (low && high) ResizeAlong(node, axis, std::max(parent.Size()[axis] - *low - *high, 0.0f));

    // Read after the resize, because the position depends on the bounds at the new size.
    const Rect& own = node.rect.Local();
    // The low edge goes before the high one, and both before the centre. After a stretch, placing
    // the low edge puts the high one right as well.
    if (low) {
        position[axis] = parent.Min()[axis] + *low - own.Min()[axis];
    } else if (high) {
        position[axis] = parent.Max()[axis] - *high - own.Max()[axis];
    } else if (centre) {
        position[axis] = parent.Center()[axis] + *centre;
    }
    PlaceAt(node, position);
}

}  // namespace

void PeloraWidget::Apply() {
    Node& node = GetNode();
    // A write further down can come back through OnRectChanged; `applying` ends that inner call.
    if (applying || !node.Parent()) return;
    const auto distance = [this](Align flag, float value, bool absolute, float parentLength) {
        // A fraction of 0.1 in a parent 500 wide gives 50. Without its flag a distance is absent,
        // which is not the same as 0.
        return alignFlags & flag ? std::optional(absolute ? value : value * parentLength)
                                 : std::nullopt;
    };
    const Vec2 parent = node.Parent()->rect.Size();

    applying = true;
    AlignAlong(node, 0,
               {distance(Left, left, absLeft, parent.x), distance(Right, right, absRight, parent.x),
                distance(HorizontalCenter, horizontalCenter, absHorizontalCenter, parent.x)});
    AlignAlong(node, 1,
               {distance(Bottom, bottom, absBottom, parent.y), distance(Top, top, absTop, parent.y),
                distance(VerticalCenter, verticalCenter, absVerticalCenter, parent.y)});
    applying = false;
}

void PeloraWidget::OnRectChanged() {
    if (IsActiveAndEnabled()) Apply();
}

void PeloraWidget::ReadFields(Fields& fields) {
    if (fields.Read("left", left)) alignFlags |= Left;
    if (fields.Read("right", right)) alignFlags |= Right;
    if (fields.Read("top", top)) alignFlags |= Top;
    if (fields.Read("bottom", bottom)) alignFlags |= Bottom;
    if (fields.Read("horizontalCenter", horizontalCenter)) alignFlags |= HorizontalCenter;
    if (fields.Read("verticalCenter", verticalCenter)) alignFlags |= VerticalCenter;
    // Read after the distances, so that flags given by the template replace those gathered above.
    fields.Read("alignFlags", alignFlags);
    fields.Read("absLeft", absLeft);
    fields.Read("absRight", absRight);
    fields.Read("absTop", absTop);
    fields.Read("absBottom", absBottom);
    fields.Read("absHorizontalCenter", absHorizontalCenter);
    fields.Read("absVerticalCenter", absVerticalCenter);
}

}  // namespace velmoria
