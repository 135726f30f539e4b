// A component that shapes how its node is drawn and hit. The common base lets a walk over a canvas
// find all of a node's with one cast per component.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

/// The enabled UI components of one node; of several of a kind, the first.
struct UIComponents {
    explicit UIComponents(const Node& node);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
};

class UIComponent : public Component {
private:
    friend struct UIComponents;

    virtual void EnterIn(UIComponents& components) = 0;
};

}  // namespace velmoria
