/*
 * Converts between Euler angles in degrees and quaternions, and builds transform matrices. Euler
 * and EulerAngles must keep to the same axis order.
 */
#include "base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace velmoria {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = degrees * Deg2Rad;
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry slightly past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    if (std::abs(sinPitch) > 0.99999f) return Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0) * Rad2Deg;
    // Both arguments of each atan2 share the factor cos(pitch), which cancels out.
    return Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)) * Rad2Deg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling each rotated axis equals multiplying rotation by scale.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace velmoria
