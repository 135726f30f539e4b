// A half-line in the world, for picking.
#pragma once

#include "base/Math.h"

namespace velmoria {

struct Ray {
    Vec3 origin{};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace velmoria
