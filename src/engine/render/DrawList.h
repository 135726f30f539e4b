// Collects the flat triangles of one frame, back to front, and draws them in few calls: triangles
// join an earlier batch of their kind whenever nothing between the two overlaps them. Edges are
// not smoothed. Textures must live until the list is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "base/Color.h"
#include "base/Math.h"

namespace velmoria {

class Gpu;
class RenderTexture;
class Texture;
struct Footprint;

struct DrawVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color32 color{255, 255, 255, 255};  ///< Alpha is not premultiplied.
};

using DrawIndex = std::uint32_t;

struct Triangles {
    std::span<const DrawVertex> vertices;
    std::span<const DrawIndex> indices;
};

/// How a distance-field texture becomes glyphs. Its values run from 0 to 1 and grow inwards.
/// The face has the vertex colour.
struct GlyphStyle {
    float faceEdge = 0.5f;     ///< The value where the face ends; lower dilates it.
    float outlineEdge = 0.5f;  ///< The value where the outline ends; below faceEdge to have one.
    Color outlineColor{0, 0, 0, 1};
    /// The length, in the units of the vertex positions, over which the value runs from 0 to 1.
    float spread = 1;
};

class DrawList {
public:
    DrawList();
    ~DrawList();

    /// Empties the list for a target of `size` pixels. Transforms lead to those pixels, y up...
    void Begin(Vec2 size);
    /// ...or to a world that `worldToClip` shows, where triangles hide behind what is nearer.
    void Begin(Vec2 size, const Mat4& worldToClip);

    /// Without a texture the triangles have their vertex colours. `tint` multiplies them.
    void Add(Triangles triangles, const Texture* texture, const Mat4& transform,
             Color tint = {1, 1, 1, 1});
    /// `tint` multiplies the face; its alpha and the vertex's fade the outline too.
    void AddGlyphs(Triangles triangles, const Texture& distances, const GlyphStyle& style,
                   const Mat4& transform, Color tint = {1, 1, 1, 1});

    /// Until the matching pop, only what is inside `pixels` and all enclosing scissors is drawn.
    void PushScissor(const Rect& pixels);
    void PopScissor();
    /// Likewise for a shape, which is itself not shown. It covers where it is at least half opaque.
    void PushMask(Triangles shape, const Texture* texture, const Mat4& transform);
    void PopMask();

    /// Of all that was added to a list in the world since the last call.
    Footprint TakeFootprint();
    /// Makes `target`, or the window when it is null, show the list on `background`. The list
    /// keeps that picture, and draws again only where it differs from the last one drawn alone:
    /// where anything was added, removed, moved or changed its look, or a camera drew into a
    /// picture in it. `drawCameras`, which draws those pictures, is called once, before the first
    /// of them is drawn from: what lies under them is handed to the renderer first, to be
    /// rasterised meanwhile.
    void DrawAlone(Gpu& gpu, RenderTexture* target, Color background,
                   const std::function<void()>& drawCameras = {});
    /// Draws the list over what the GPU's current target holds.
    void Draw(Gpu& gpu);

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;
};

}  // namespace velmoria
