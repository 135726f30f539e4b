// The rounded panel of which every card, pill, badge and button of the beach skin is made: a drop
// shadow, a border, and a face in the graphic's colour, with a speech pointer if wanted.
#pragma once

#include "engine/ui/Graphic.h"

namespace velmoria {

class BeachPanelGraphic : public Graphic {
public:
    /// The fields below, by their names.
    void ReadFields(Fields& fields) override;

    // Call `SetMeshDirty` after changing these on a panel that has been drawn.
    float radius = 24;
    float border = 3;
    /// How far below the panel its shadow lies; none unless positive.
    float shadowDepth = 6;
    Color borderColor = Color::FromRgb(0xCDA770);
    /// Shades the face from light at the top to dark at the bottom.
    bool bevel = true;
    /// None unless positive.
    float pointerHeight = 0;
    bool pointerUp = false;

protected:
    void PopulateMesh(UIMesh& mesh) override;
};

}  // namespace velmoria
