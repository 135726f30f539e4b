// Moves and resizes for components that apply every frame. They write only what differs, because a
// write makes every node below recompute its matrix and every graphic rebuild its mesh.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

/// In the parent's space; the depth stays.
void PlaceAt(Node& node, Vec2 position);
void ResizeTo(Node& node, Vec2 size);
/// Axis 0 is the width and 1 the height.
void ResizeAlong(Node& node, int axis, float length);

}  // namespace velmoria
