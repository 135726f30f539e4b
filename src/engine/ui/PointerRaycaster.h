// Lets pointers hit the graphics of the canvas on its node. Without an enabled one they pass
// through the whole canvas.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class PointerRaycaster : public Component {};

}  // namespace velmoria
