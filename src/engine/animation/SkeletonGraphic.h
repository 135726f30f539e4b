// A skeleton in the UI, around its node's pivot. One of its units is one of the node's.
#pragma once

#include "engine/animation/SkeletonHolder.h"
#include "engine/ui/Graphic.h"

namespace velmoria {

class SkeletonGraphic : public Graphic, public SkeletonHolder {
public:
    void ReadFields(Fields& fields) override;

protected:
    void Update() override;
    void PopulateMesh(UIMesh& mesh) override;
    void Draw(DrawList& list, const GraphicPass& pass) override;
};

}  // namespace velmoria
