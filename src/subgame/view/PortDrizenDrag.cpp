/*
 * Turns pointer events on a slot into a held shape. BeginHold stores the slot's transform and
 * Place moves it in board units, while EndHold puts everything back before it asks the owner to
 * drop. The dragging flag pairs the calls, since a press and a drag start both begin a hold, and a
 * release and a drag end both finish it.
 */
#include "subgame/view/PortDrizenDrag.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "shell/flow/Sounds.h"
#include "subgame/view/PortDrizenUI.h"

namespace velmoria {

void PortDrizenDrag::Setup(PortDrizenUI& ui, int slot) {
    owner = ui;
    index = slot;
    rect = GetNode();
}

void PortDrizenDrag::BeginHold(const PointerEvent& event) {
    if (dragging || !owner || !owner->CanDrag()) return;
    dragging = true;
    origin = rect->transform.LocalPosition();
    scale = rect->transform.LocalScale();
    pivot = rect->rect.Pivot();
    // With the pivot at the top left, the position set by Place is the shape's left edge.
    rect->rect.SetPivot({0, 1});
    rect->transform.SetLocalScale(1);

    const Node& board = owner->BoardRect();
    Place(ScreenToLocal(board, event.position).x + board.rect.Width() / 2);
    PlaySound("audios/click_tongzi.mp3");
}

void PortDrizenDrag::OnDrag(const PointerEvent& event) {
    // At a canvas scale of 2, a move of 10 pixels shifts the shape by 12.5 units. The clamped x is
    // the base of the next step, so a push against a wall does not build up.
    if (dragging && owner->CanDrag()) Place(x + event.delta.x / CanvasScaleAt(*rect) * Gain);
}

void PortDrizenDrag::Place(float wantedX) {
    const Node& board = owner->BoardRect();
    const Vec2 size = board.rect.Size();
    x = std::clamp(wantedX, 0.0f, size.x - owner->ShapeWidth(index));
    rect->transform.SetPosition(board.transform.TransformPoint({x - size.x / 2, size.y / 2, 0}));
    owner->DragFeedback(index, true, x);
}

void PortDrizenDrag::EndHold() {
    if (!dragging) return;
    // Cleared first, because RenderShapes skips a slot that is still dragging.
    dragging = false;
    owner->DragFeedback(index, false, x);
    rect->rect.SetPivot(pivot);
    // Restored before the drop, because RenderShape centres the next shape from the slot's own
    // scale and sets a new position, which a later restore would undo.
    rect->transform.SetLocalPosition(origin);
    rect->transform.SetLocalScale(scale);
    owner->Drop(index, FloorToInt(x / owner->Simulation->GridSize));
    owner->RenderShapes();
}

}  // namespace velmoria
