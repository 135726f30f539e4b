// A soft ellipse: the graphic's colour at the centre, fading to nothing at the rim.
#pragma once

#include "engine/ui/Graphic.h"

namespace velmoria {

class BeachLoadingShadowGraphic : public Graphic {
protected:
    void PopulateMesh(UIMesh& mesh) override;
};

}  // namespace velmoria
