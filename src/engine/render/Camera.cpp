/*
 * Converts between world, clip and viewport space for a camera without perspective, so w stays 1
 * and no division follows.
 */
#include "engine/render/Camera.h"

#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"

namespace velmoria {

Mat4 Camera::WorldToClip() const {
    const Transform& transform = GetNode().transform;
    // Measures a point along the axis from the camera and scales it to -1 to 1. For depth, 0 gives
    // (0 - 50) / 50 = -1 and 100 gives 1.
    const auto row = [&](Vec3 axis, float halfExtent, float center) {
        return Vec4(axis, -glm::dot(axis, transform.Position()) - center) / halfExtent;
    };
    return glm::transpose(Mat4(row(transform.Right(), orthographicSize * aspect, 0),
                               row(transform.Up(), orthographicSize, 0),
                               row(transform.Forward(), Range / 2, Range / 2), Vec4(0, 0, 0, 1)));
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return (Vec3(WorldToClip() * Vec4(world, 1)) + 1.0f) * Vec3(0.5f, 0.5f, Range / 2);
}

Ray Camera::ViewportToRay(Vec2 viewport) const {
    const Transform& transform = GetNode().transform;
    // With aspect 2 and orthographicSize 5, viewport (1, 0.5) is 10 units to the right and 0 up.
    const Vec2 offset = (viewport * 2.0f - 1.0f) * Vec2(aspect, 1) * orthographicSize;
    return {transform.Position() + transform.Right() * offset.x + transform.Up() * offset.y,
            transform.Forward()};
}

void Camera::ReadFields(Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("clearColor", clearColor);
}

}  // namespace velmoria
