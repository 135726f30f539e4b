// A box in its node's space that rays can hit while it is enabled.
#pragma once

#include <optional>

#include "engine/render/Listed.h"
#include "engine/render/Ray.h"

namespace velmoria {

class BoxCollider : public Listed<BoxCollider> {
public:
    /// How far along `ray` it is entered. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray) const;

    void ReadFields(Fields& fields) override;

    Vec3 center{};
    Vec3 size{1};
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
};

/// The nearest enabled collider on the ray.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

}  // namespace velmoria
