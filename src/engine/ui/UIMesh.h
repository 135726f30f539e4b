// The triangles of one graphic, in its node's local space.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace velmoria {

struct UIMesh {
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    void Clear();
    /// Returns the new vertex's index.
    DrawIndex AddVertex(Vec2 position, Color color, Vec2 uv = {0, 0});
    void AddTriangle(DrawIndex a, DrawIndex b, DrawIndex c);
    void AddQuad(const Rect& rect, Color color, const Rect& uv = WholeTexture);

    Triangles View() const { return {vertices, indices}; }
    Rect Bounds() const;
    /// Whether drawing it would change no pixel.
    bool Invisible() const;

    std::vector<DrawVertex> vertices;
    std::vector<DrawIndex> indices;
};

}  // namespace velmoria
