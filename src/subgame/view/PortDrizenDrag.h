// Sits on a shape's slot. A press lifts the shape to the top of the board, a drag slides it along
// there, and the release drops it.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace velmoria {

class PortDrizenUI;

class PortDrizenDrag : public Component, public PressHandler, public DragHandler {
public:
    /// The shape outruns the finger, so that a thumb can reach across the board.
    static constexpr float Gain = 2.5f;

    void Setup(PortDrizenUI& ui, int slot);
    bool IsDragging() const { return dragging; }

    void OnPointerDown(const PointerEvent& event) override { BeginHold(event); }
    void OnBeginDrag(const PointerEvent& event) override { BeginHold(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { EndHold(); }
    void OnEndDrag(const PointerEvent&) override { EndHold(); }

private:
    void BeginHold(const PointerEvent& event);
    void Place(float wantedX);
    void EndHold();

    Ref<PortDrizenUI> owner;
    int index = 0;
    Ref<Node> rect;
    bool dragging = false;
    /// The held shape's left edge, in board units from the board's.
    float x = 0;

    // The slot as it was before the hold.
    Vec3 origin{0};
    Vec3 scale{1};
    Vec2 pivot{0.5f};
};

}  // namespace velmoria
