/*
 * Registers a canvas with the run's Canvases while it is enabled, and fits a root canvas's node to
 * the screen. The scale comes from an enabled CanvasScaler on the same node, or is 1, and the node
 * is then sized in canvas units so that size times scale covers the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/host/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace velmoria {

Canvas& Canvas::Root() {
    const Node* parent = GetNode().Parent();
    Canvas* above = parent ? parent->GetInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Size();
    // A screen without a size would give a scale of 0, by which the size below is divided.
    if (&Root() != this || screen.x <= 0 || screen.y <= 0) return;
    Node& node = GetNode();
    const auto* scaler = node.Get<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1;

    // Only what differs is written: a move makes every node below recompute its matrix.
    if (node.transform.LocalScale() != Vec3(scale)) node.transform.SetLocalScale(scale);
    // A scale of 2 on a 1500 by 2668 screen gives 750 by 1334 units.
    node.rect.SetSize(screen / scale);
    // The position is that of the pivot, so a pivot of 0.5 belongs in the middle of the screen.
    const Vec3 position(screen * node.rect.Pivot(), 0);
    if (node.transform.Position() != position) node.transform.SetPosition(position);
}

void Canvas::ReadFields(Fields& fields) {
    fields.Read("sortOrder", sortOrder);
    fields.Read("camera", camera);
}

void Canvas::OnEnable() {
    Canvases::Current().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Canvases::Current().Remove(*this);
}

float CanvasScaleAt(const Node& node) {
    auto* canvas = node.GetInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace velmoria
