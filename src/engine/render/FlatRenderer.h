// Something flat that stands in the 3D world, such as a label. Cameras draw all of them in one
// list after the meshes, the farthest first, hidden by nearer opaque meshes.
#pragma once

#include "base/Math.h"
#include "engine/render/Listed.h"

namespace velmoria {

class DrawList;

class FlatRenderer : public Listed<FlatRenderer> {
public:
    virtual void Draw(DrawList& list, const Mat4& localToWorld) = 0;
};

}  // namespace velmoria
