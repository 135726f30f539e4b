// The ready-made tweens of a node's place, size and turn.
#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace velmoria::Tweens {
namespace {

/// A vector of a node's `transform` or `rect`.
template <class Part, class Vector>
struct Property {
    // Pointers to members, so one template serves the transform and the rect: the part is found in
    // the node first, then its getter and setter are called on it.
    Part Node::* part;
    Vector (Part::*get)() const;
    void (Part::*set)(Vector);

    // Binds the address of the part, not a copy, so the tween's functions read and write the live
    // node and must not run once it is gone.
    Tween Whole(Node& node, Vector to, float seconds) const {
        return To(node, std::bind_front(get, &(node.*part)), std::bind_front(set, &(node.*part)),
                  to, seconds);
    }

    /// Leaves the other axes to whoever else moves them meanwhile.
    Tween Axis(Node& node, int axis, float to, float seconds) const {
        const auto read = std::bind_front(get, &(node.*part));
        // Reads the vector anew at each write and replaces one component. While x moves to 5, a y
        // changed from 2 to 3 by another tween stays 3.
        const auto write = [read, axis, set = std::bind_front(set, &(node.*part))](float value) {
            Vector vector = read();
            vector[axis] = value;
            set(vector);
        };
        return To(node, [read, axis] { return read()[axis]; }, write, to, seconds);
    }
};

constexpr Property<Transform, Vec3> Position{&Node::transform, &Transform::LocalPosition,
                                             &Transform::SetLocalPosition};
constexpr Property<Transform, Vec3> Scaling{&Node::transform, &Transform::LocalScale,
                                            &Transform::SetLocalScale};
constexpr Property<RectTransform, Vec2> Anchored{&Node::rect, &RectTransform::AnchoredPosition,
                                                 &RectTransform::SetAnchoredPosition};

}  // namespace

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Position.Whole(node, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return Position.Axis(node, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return Position.Axis(node, 1, to, seconds);
}

Tween AnchoredMoveX(Node& node, float to, float seconds) {
    return Anchored.Axis(node, 0, to, seconds);
}

Tween AnchoredMoveY(Node& node, float to, float seconds) {
    return Anchored.Axis(node, 1, to, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Scaling.Whole(node, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween ScaleY(Node& node, float to, float seconds) {
    return Scaling.Axis(node, 1, to, seconds);
}

Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
    // The target is converted once, here; the start rotation is read only when the outer lambda
    // runs, so turns made before that are taken into account.
    return Start(node, seconds, [&node, to = Euler(degrees)] {
        return [&node, to, from = node.transform.LocalRotation()](float progress) {
            // Slerp takes the shorter way round: from no rotation, a turn of 270 degrees about one
            // axis goes 90 degrees the other way, and one of 360 does not move.
            node.transform.SetLocalRotation(glm::slerp(from, to, progress));
        };
    });
}

}  // namespace velmoria::Tweens
