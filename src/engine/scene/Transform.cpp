/*
 * Stores a node's placement under its parent and builds the world matrix only when it is read.
 * Setters mark the node and its subtree stale; `Recompute` first brings the ancestors up to date
 * through the parent's `WorldMatrix`. So a fresh node has no stale ancestor, which `Invalidate`
 * relies on to stop early.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace velmoria {

void Transform::SetLocalPosition(Vec3 position) {
    if (position_ == position) return;
    position_ = position;
    node_.rect.FollowPosition();
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation_ == rotation) return;
    rotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    const Node* parent = node_.Parent();
    return parent ? parent->transform.Rotation() * rotation_ : rotation_;
}

Vec3 Transform::Scale() const {
    const Node* parent = node_.Parent();
    return parent ? parent->transform.Scale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
    const Node* parent = node_.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Node* parent = node_.Parent();
    // The conjugate undoes a rotation only at unit length, so rotations must be normalized.
    SetLocalRotation(parent ? glm::conjugate(parent->transform.Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Node* parent = node_.Parent();
    const Vec3 inParent = parent ? parent->transform.InverseTransformPoint(world) : world;
    // Undoes the steps of the local matrix in reverse: position, rotation, then scale. Under no
    // parent, with position 10, no rotation and scale 2 on an axis, world 14 gives 2.
    Vec3 local = glm::conjugate(rotation_) * (inParent - position_);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    }
    return local;
}

void Transform::Invalidate() {
    // Everything below a stale node is stale already.
    if (stale_) return;
    stale_ = true;
    for (Node& child : node_.Children()) child.transform.Invalidate();
}

void Transform::Recompute() const {
    const Mat4 local = Compose(position_, rotation_, scale_);
    const Node* parent = node_.Parent();
    world_ = parent ? parent->transform.WorldMatrix() * local : local;
    // Counts each rebuild, even one that yields an equal matrix.
    ++version_;
    stale_ = false;
}

}  // namespace velmoria
