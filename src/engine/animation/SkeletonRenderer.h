// A skeleton that stands in the 3D world, in its node's xy plane.
#pragma once

#include "engine/animation/SkeletonHolder.h"
#include "engine/render/FlatRenderer.h"

namespace velmoria {

class SkeletonRenderer : public FlatRenderer, public SkeletonHolder {
public:
    void ReadFields(Fields& fields) override { Player().ReadFields(fields); }
    void Draw(DrawList& list, const Mat4& localToWorld) override;

protected:
    void Update() override;
};

}  // namespace velmoria
