/*
 * Collects coloured triangles as vertices and indices into them, and answers what area they span
 * and whether they can be seen.
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>

namespace velmoria {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

DrawIndex UIMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, uv, color.ToBytes()});
    return static_cast<DrawIndex>(vertices.size() - 1);
}

void UIMesh::AddTriangle(DrawIndex a, DrawIndex b, DrawIndex c) {
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
    // Indices count from the start of the whole mesh: after 4 vertices, a quad adds 4 to 7 and the
    // triangles 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<DrawIndex>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        AddVertex(rect.PointAt(corner), color, uv.PointAt(corner));
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

Rect UIMesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from zero keeps the origin out of the box.
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const DrawVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

bool UIMesh::Invisible() const {
    // Colours are blended between vertices, so clear corners leave nothing visible inside a
    // triangle.
    return indices.empty() ||
           std::ranges::all_of(vertices, [](const DrawVertex& v) { return v.color.a == 0; });
}

}  // namespace velmoria
