// Where a node stands: its position, rotation and scale under its parent, and in the world.
#pragma once

#include <cstdint>

#include "base/Math.h"

namespace velmoria {

class Node;

class Transform {
public:
    explicit Transform(Node& node) : node_(node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return EulerAngles(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales up the hierarchy.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    /// From local to world space. Kept until the node or an ancestor moves.
    const Mat4& WorldMatrix() const {
        if (stale_) Recompute();
        return world_;
    }
    /// Differs from its last value whenever `WorldMatrix` may.
    std::uint32_t Version() const {
        if (stale_) Recompute();
        return version_;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis whose scale is 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Node;
    friend class RectTransform;

    void Invalidate();
    void Recompute() const;

    Node& node_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace velmoria
