#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/ui/SmoothEdges.h"

namespace velmoria {
namespace {

/// A fringe a little wider than a pixel leaves no steps in a shallow curve.
constexpr float FringePixels = 1.25f;
/// In local units. A popup that grows from nothing would otherwise be all fringe.
constexpr float WidestFringe = 4;
/// How far the scale may drift before the fringe is made anew.
constexpr float FringeTolerance = 0.2f;

}  // namespace

void Graphic::SetColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    SetMeshDirty();
}

const UIMesh& Graphic::Mesh() {
    if (!dirty_ && meshRect_ == LocalRect()) return mesh_;
    dirty_ = false;
    meshRect_ = LocalRect();
    fringe_ = 0;
    invisible_ = true;  // Stays so if the building throws.
    mesh_.Clear();
    PopulateMesh(mesh_);
    bounds_ = mesh_.Bounds();
    invisible_ = mesh_.Invisible();
    return mesh_;
}

void Graphic::Render(DrawList& list, const Rect& clip, float alpha) {
    const GraphicPass pass{GetNode().transform.WorldMatrix(), tint.WithAlpha(tint.a * alpha)};
    if (pass.tint.a <= 0) return;
    Mesh();
    if (invisible_ || GetNode().rect.World(bounds_).Intersection(clip).Empty()) return;
    Draw(list, pass);
}

void Graphic::ReadFields(Fields& fields) {
    fields.Read("color", color_);
    fields.Read("raycastTarget", raycastTarget);
}

void Graphic::Draw(DrawList& list, const GraphicPass& pass) {
    if (MainTexture()) return DrawPlain(list, pass);

    const float scale =
        std::max(glm::length(Vec2(pass.transform[0])), glm::length(Vec2(pass.transform[1])));
    const float fringe = std::min(FringePixels / scale, WidestFringe);
    if (std::abs(fringe - fringe_) > fringe * FringeTolerance) {
        smooth_ = SmoothEdges(mesh_, fringe);
        fringe_ = fringe;
    }
    list.Add(smooth_.View(), nullptr, pass.transform, pass.tint);
}

void Graphic::DrawPlain(DrawList& list, const GraphicPass& pass) {
    list.Add(mesh_.View(), MainTexture(), pass.transform, pass.tint);
}

}  // namespace velmoria
