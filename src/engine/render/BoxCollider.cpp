/*
 * Finds where a ray enters a box by narrowing the stretch of the ray that lies between each pair
 * of opposite faces. Raycast runs this over the enabled colliders and keeps the nearest.
 */
#include "engine/render/BoxCollider.h"

#include <limits>

#include "engine/assets/Fields.h"

namespace velmoria {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the node's space the direction has another length, but distances along it are the same.
    const Transform& transform = GetNode().transform;
    const Vec3 start = transform.InverseTransformPoint(ray.origin);
    const Vec3 direction = transform.InverseTransformPoint(ray.PointAt(1)) - start;
    const Vec3 origin = start - center;
    const Vec3 half = glm::abs(size) / 2.0f;

    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either misses outright or is not limited by them, and must
        // not be divided by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // From -5 in direction 1 with a half size of 1, middle is 5 and reach 1, so the ray is
        // inside from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float reach = half[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    // A negative enter means that the box is behind the start or around it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::ReadFields(Fields& fields) {
    fields.Read("center", center);
    fields.Read("size", size);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : BoxCollider::AllEnabled()) {
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || *distance > (nearest ? nearest->distance : maxDistance)) continue;
        nearest = {collider, *distance};
    }
    return nearest;
}

}  // namespace velmoria
