#pragma once

#include "base/Math.h"

namespace velmoria {

class MeshRenderer;
class Texture;

/// How a camera sees the world in one frame.
struct CameraView {
    Mat4 worldToClip{1};
    Vec2 pixels{};
    float pixelsPerUnit = 1;
    Vec3 toCamera{};
    Vec3 toLight{};
};

/// A renderer in a camera's sight. It has a mesh and a material.
struct VisibleMesh {
    const MeshRenderer* renderer = nullptr;
    const Mat4* toWorld = nullptr;
    /// Never null: a white one stands in.
    const Texture* texture = nullptr;
    float depth = 0;
};

}  // namespace velmoria
