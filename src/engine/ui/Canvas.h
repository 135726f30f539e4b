// One layer of the UI: the graphics below its node, down to the next canvases. Canvases are drawn
// by sort order, and of equals the later in the hierarchy is on top. A canvas with no other above
// it is a root and keeps its node fitted to the screen; a nested one leaves its node alone.
#pragma once

#include "engine/ui/CanvasCamera.h"
#include "engine/ui/UIComponent.h"

namespace velmoria {

class Canvas : public UIComponent {
public:
    /// The topmost canvas above this one, or this one.
    Canvas& Root();
    /// Screen pixels per canvas unit.
    float ScaleFactor() { return Root().GetNode().transform.LocalScale().x; }
    /// Does nothing on a nested canvas. The engine calls it twice a frame.
    void FitToScreen();

    void ReadFields(Fields& fields) override;

    int sortOrder = 0;
    Ref<CanvasCamera> camera;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnterIn(UIComponents& components) final { components.canvas = this; }
};

/// Screen pixels per canvas unit at a node; 1 outside any canvas.
float CanvasScaleAt(const Node& node);

}  // namespace velmoria
