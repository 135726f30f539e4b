// Lets the player drag, fling and wheel a content node behind a viewport. The content's anchored
// position is the scroll position, and code may set it. Clipping is a mask's job.
#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace velmoria {

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// At its ends the content gives a little and springs back, or stops dead.
    enum class Movement { Elastic, Clamped };

    /// The viewport, or without one the scroll view's own node.
    Node& View() const { return viewport ? *viewport : GetNode(); }
    /// In content units per second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;
    void ReadFields(Fields& fields) override;

    /// Raised with the content's position in the late step of a frame in which it moved.
    Event<Vec2> onValueChanged;
    /// A child of the view.
    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// How far one notch of the wheel scrolls.
    float scrollSensitivity = 80;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The position nearest to `position` at which the content leaves no gap in the view.
    Vec2 Clamped(Vec2 position) const;
    void Glide(float seconds);

    std::optional<int> draggedBy_;
    /// Where the drag would have the content if it had no ends.
    Vec2 dragPosition_{0};
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
};

}  // namespace velmoria
