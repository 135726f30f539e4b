// How a camera sees the world in one frame.
#pragma once

#include "base/Math.h"

namespace velmoria {

struct CameraView {
    Mat4 worldToClip{1};
    Vec2 pixels{};
    float pixelsPerUnit = 1;
    Vec3 toCamera{};
    Vec3 toLight{};
};

}  // namespace velmoria
