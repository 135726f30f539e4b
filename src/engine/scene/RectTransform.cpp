/*
 * Derives a node's local position and rectangle from its anchors, pivot, anchored position and
 * size delta. The setters store their values and end in Apply, which passes a changed rectangle on
 * to the children and then to the components that have woken. FollowPosition goes the other way,
 * from position to anchored position.
 */
#include "engine/scene/RectTransform.h"

#include "base/Log.h"
#include "engine/scene/Node.h"

namespace velmoria {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Apply();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Uses the size delta just set. Offsets of 10 and -10 with pivot 0.5 give a size delta of -20
    // and a position of 0.
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Apply();
}

void RectTransform::Stretch() {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    SetOffsets({}, {});
}

// The upright box around the transformed rectangle: 4 by 2 turned a quarter way round becomes 2 by
// 4.
Rect RectTransform::World(const Rect& local) const {
    const Mat4& matrix = node_.transform.WorldMatrix();
    const Vec2 centre = matrix * Vec4(local.Center(), 0, 1);
    const Vec2 half =
        (glm::abs(Vec2(matrix[0]) * local.width) + glm::abs(Vec2(matrix[1]) * local.height)) * 0.5f;
    return Rect::FromCorners(centre - half, centre + half);
}

Rect RectTransform::ParentRect() const {
    const Node* parent = node_.Parent();
    return parent ? parent->rect.rect_ : Rect{};
}

Vec2 RectTransform::AnchorSpan() const {
    return ParentRect().Size() * (anchorMax_ - anchorMin_);
}

Vec2 RectTransform::AnchorPoint() const {
    return ParentRect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Undoes the sum in Apply, so that a later Apply leaves the node where it stands.
void RectTransform::FollowPosition() {
    anchoredPosition_ = Vec2(node_.transform.position_) - AnchorPoint();
}

void RectTransform::Apply() {
    Transform& transform = node_.transform;
    const Vec3 position(AnchorPoint() + anchoredPosition_, transform.position_.z);
    if (transform.position_ != position) {
        transform.position_ = position;
        transform.Invalidate();
    }

    const Vec2 size = AnchorSpan() + sizeDelta_;
    // The node's origin lies at the pivot: width 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // A mere move ends here, because children are placed relative to this local rectangle. It is
    // stored before the loop, as they read it through ParentRect.
    if (rect_ == rect) return;
    rect_ = rect;
    // By index, because a component that is told may add children or components.
    for (int i = 0; i < node_.ChildCount(); ++i) node_.Child(i).rect.Apply();
    for (std::size_t i = 0; i < node_.Components().size(); ++i) {
        Component& component = *node_.Components()[i];
        if (component.awake_) Guarded([&] { component.OnRectChanged(); });
    }
}

}  // namespace velmoria
