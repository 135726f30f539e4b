// A node's rectangle, held by anchors that are fractions of its parent's rectangle. It is always up
// to date: a change moves the node and resizes its children at once. A new node has its anchors and
// pivot in the middle, and no size.
#pragma once

#include "base/Math.h"

namespace velmoria {

class Node;

class RectTransform {
public:
    explicit RectTransform(Node& node) : node_(node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    /// By how much the rectangle is larger than the space between the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }

    /// Each of these keeps the other four values.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// The lower left corner's offset from the lower anchor, and the upper right's from the upper.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch();

    Vec2 Size() const { return rect_.Size(); }
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }
    /// These give the size whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y}); }

    /// In the node's own space, whose origin is the pivot.
    const Rect& Local() const { return rect_; }
    /// The axis-aligned box around the four corners in world space.
    Rect World() const { return World(rect_); }
    /// The same for another rectangle in the node's space.
    Rect World(const Rect& local) const;

private:
    friend class Node;
    friend class Transform;

    Rect ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    /// Keeps the anchored position true after the node was moved directly.
    void FollowPosition();
    void Apply();

    Node& node_;
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    Rect rect_;
};

}  // namespace velmoria
