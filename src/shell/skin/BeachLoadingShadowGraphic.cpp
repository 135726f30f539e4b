/*
 * Fills the node's rect with an ellipse made of a fan of 64 triangles, and leaves the fade to the
 * blending between vertex colours.
 */
#include "shell/skin/BeachLoadingShadowGraphic.h"

namespace velmoria {

void BeachLoadingShadowGraphic::PopulateMesh(UIMesh& mesh) {
    constexpr DrawIndex RimVertices = 64;
    const Rect& rect = LocalRect();
    if (rect.Empty()) return;
    mesh.AddVertex(rect.Center(), GetColor());
    for (DrawIndex i = 0; i < RimVertices; ++i) {
        const float angle = 2 * Pi * i / RimVertices;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        mesh.AddVertex(rect.Center() + direction * rect.Size() / 2.0f, GetColor().WithAlpha(0));
    }
    // The modulo closes the fan: for i = 64 the last corner is 64 % 64 + 1 = 1, the first rim
    // vertex.
    for (DrawIndex i = 1; i <= RimVertices; ++i) mesh.AddTriangle(0, i, i % RimVertices + 1);
}

}  // namespace velmoria
