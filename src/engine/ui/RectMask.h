// Clips the graphics of its node and all below it, and their hits, to the node's rectangle.
#pragma once

#include "engine/ui/UIComponent.h"

namespace velmoria {

class RectMask : public UIComponent {
private:
    void EnterIn(UIComponents& components) final { components.rectMask = this; }
};

}  // namespace velmoria
