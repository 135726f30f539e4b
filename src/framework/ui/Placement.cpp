#include "framework/ui/Placement.h"

namespace velmoria {
namespace {

/// Beyond what rounding adds on the way through a node's anchors and back.
bool Differ(Vec2 a, Vec2 b) {
    constexpr float Tolerance = 1e-3f;
    return glm::distance(a, b) > Tolerance;
}

}  // namespace

void PlaceAt(Node& node, Vec2 position) {
    const Vec3 current = node.transform.LocalPosition();
    if (Differ(current, position)) node.transform.SetLocalPosition({position, current.z});
}

void ResizeTo(Node& node, Vec2 size) {
    if (Differ(node.rect.Size(), size)) node.rect.SetSize(size);
}

void ResizeAlong(Node& node, int axis, float length) {
    Vec2 size = node.rect.Size();
    size[axis] = length;
    ResizeTo(node, size);
}

}  // namespace velmoria
