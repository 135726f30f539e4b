// Points between the screen and the UI. A root canvas lays itself over the screen's pixels, origin
// at the bottom left, so the world position of a UI node is its place on the screen.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

inline Vec2 WorldToScreen(Vec3 uiWorldPoint) {
    return uiWorldPoint;
}

/// The world point in the plane of `node` that shows at a screen point.
inline Vec3 ScreenToWorld(const Node& node, Vec2 screenPoint) {
    return {screenPoint, node.transform.Position().z};
}

inline Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return node.transform.InverseTransformPoint(ScreenToWorld(node, screenPoint));
}

inline Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    return WorldToScreen(node.transform.TransformPoint({localPoint, 0}));
}

/// Whether the node's rectangle covers a screen point.
inline bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    // The box comes first: it is cheaper, and it rules out a node that is scaled to nothing.
    return node.rect.World().Contains(screenPoint) &&
           node.rect.Local().Contains(ScreenToLocal(node, screenPoint));
}

}  // namespace velmoria
