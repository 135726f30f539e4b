#include "engine/animation/SkeletonGraphic.h"

#include "engine/scene/Time.h"

namespace velmoria {

void SkeletonGraphic::ReadFields(Fields& fields) {
    Graphic::ReadFields(fields);
    Player().ReadFields(fields);
}

void SkeletonGraphic::Update() {
    Player().Advance(Time::Delta());
    SetMeshDirty();
}

/// The pictures have textures of their own, so the mesh only says where they are, for culling.
void SkeletonGraphic::PopulateMesh(UIMesh& mesh) {
    if (const Rect bounds = Player().Bounds(); !bounds.Empty()) mesh.AddQuad(bounds, GetColor());
}

void SkeletonGraphic::Draw(DrawList& list, const GraphicPass& pass) {
    Player().Draw(list, pass.transform, pass.tint * GetColor());
}

}  // namespace velmoria
