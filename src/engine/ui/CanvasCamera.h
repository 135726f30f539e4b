// What canvases are seen through. It looks straight at the screen, one world unit to the pixel
// (see ScreenSpace.h), and gives the colour that shows where no graphic does.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace velmoria {

class CanvasCamera : public Component {
public:
    void ReadFields(Fields& fields) override;

    Color backgroundColor = Color::Black;
};

}  // namespace velmoria
