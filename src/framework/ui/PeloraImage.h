// An image that draws nothing until it has a sprite, unless it is the shape of a mask. Pointers hit
// its rectangle all the same.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace velmoria {

class PeloraImage : public Image {
protected:
    void PopulateMesh(UIMesh& mesh) override {
        if (GetSprite() || GetNode().Get<Mask>()) Image::PopulateMesh(mesh);
    }
};

}  // namespace velmoria
