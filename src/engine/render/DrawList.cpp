/*
 * Collects shapes as items that point into shared vertex and index arrays, then draws them in
 * batches. A list starts with one of the Begin calls, in pixels or in world space; shapes,
 * scissors and masks follow, and each item takes over the scissor and mask level in force when it
 * is added. Draw sends all the items. DrawAlone first compares their looks with those of the last
 * frame, draws only what touches changed tiles, and runs the cameras on the way. The damage, the
 * kept picture and the footprint outlive a single list, so Begin leaves them alone.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Backdrop.h"
#include "engine/render/Damage.h"
#include "engine/render/Eraser.h"
#include "engine/render/FlatBatches.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {
namespace {

// Bilinear filtering starts to skip texels when a picture is shown at under half its size.
constexpr float MipmapTexelsPerPixel = 2.5f;
// Smaller opaque shapes stay blended, so that they share their neighbours' draw call.
constexpr float UnblendedShareOfTarget = 0.1f;
// Positions go to clip space and back before they are compared, so they may miss whole pixels by a
// rounding error.
constexpr float PixelTolerance = 0.02f;
// How far a changed texel of a camera's picture may reach on the screen, filtered.
constexpr float FilterReachPixels = 2;

// The colour channels carry the alpha already. A red of 200 with a tint of 0.5 and half alpha
// comes out as 50, the alpha itself as 128. The clamps keep each result within a byte.
Color32 Premultiplied(Color32 color, const Color& tint) {
    const float alpha = static_cast<float>(color.a) / 255 * Clamp01(tint.a);
    const auto channel = [&](std::uint8_t value, float factor) {
        return static_cast<std::uint8_t>(static_cast<float>(value) * Clamp01(factor) * alpha +
                                         0.5f);
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b),
            channel(255, 1)};
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < PixelTolerance && std::abs(a.y - b.y) < PixelTolerance;
}

// Vertices that were just appended to the batches, and what is known about them.
struct Shape {
    // The three flags start true and each vertex can only clear them. A shape without vertices
    // therefore stays invisible and is not shown.
    std::uint32_t firstVertex = 0;
    PixelBounds bounds;
    bool opaque = true;
    bool white = true;
    bool invisible = true;
};

// Kept while the mask is open, since PopMask records the same triangles again to lower the
// stencil.
struct Mask {
    FlatMaterial material;
    Shape shape;
    std::vector<DrawIndex> indices;
    std::uint32_t vertexCount = 0;
};

// Triangles as they were added.
struct Item {
    FlatMaterial material;
    PixelBounds bounds;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::size_t firstIndex = 0;  ///< Of Contents::indices.
    std::size_t indexCount = 0;
    /// Stands for what decides its look beyond its vertices, material and triangles.
    std::size_t seed = 0;
    /// A mask, which draws no colour and must be raised and lowered whatever is drawn in it.
    bool isMask = false;
};

/// What it is and where, without how it looks: for those that follow it, whose look depends on
/// what they cover.
std::size_t KindOf(const Item& item) {
    Footprint kind;
    // Bounds are widened to whole pixels, so a drift within a pixel does not change the look of
    // what lies above: 10.2 to 20.4 and 10.4 to 20.3 both count as 10 to 21.
    kind.Mix(item.material.shader, item.material.texture ? item.material.texture->Id() : 0,
             item.indexCount, IVec2(glm::floor(item.bounds.min)),
             IVec2(glm::ceil(item.bounds.max)));
    return kind.look;
}

/// A picture that the GPU draws into, such as a camera's, or null.
const RenderTexture* DrawnInto(const Texture* texture) {
    return dynamic_cast<const RenderTexture*>(texture);
}

void MixMaterial(Footprint& footprint, const FlatMaterial& material) {
    const DrawState& state = material.state;
    footprint.Mix(material.shader, material.sampling, state.blend, state.depth, state.cull,
                  state.stencil, state.stencilLevel);
    // The scissor around the used part of a picture drawn into moves with what is drawn there,
    // and so with what its drawing changed.
    if (state.scissor && !DrawnInto(material.texture)) footprint.Mix(*state.scissor);
    // The revision tells a texture with new contents from the same texture before.
    if (material.texture) footprint.Mix(material.texture->Id(), material.texture->Revision());
}

}  // namespace

struct DrawList::Contents {
    // The reverse of the mapping that Begin sets up for pixels: -1 becomes 0, and 1 becomes the
    // full size.
    Vec2 ToPixels(const FlatVertex& vertex) const {
        return (Vec2(vertex.position) + 1.0f) * size * 0.5f;
    }
    // Reaches from the shape's first vertex to the end of the array, so it is exactly the shape
    // only until more vertices are appended.
    std::span<FlatVertex> VerticesOf(const Shape& shape) {
        return std::span(batches.vertices).subspan(shape.firstVertex);
    }

    std::span<const DrawIndex> IndicesOf(const Item& item) const {
        return std::span(indices).subspan(item.firstIndex, item.indexCount);
    }

    Shape Append(std::span<const DrawVertex> vertices, const Mat4& transform, const Color& tint);
    bool Shows(const Shape& shape) const;
    bool FillsTarget(const Shape& shape, Triangles triangles);
    Sampling SamplingFor(const Texture& texture, const Shape& shape, Triangles triangles);
    Rect PixelsUnder(const Rect& uv, std::uint32_t firstVertex, std::span<const DrawIndex> corners);
    DrawState State() const;
    void Submit(const FlatMaterial& material, const Shape& shape, Triangles triangles);
    void Record(const FlatMaterial& material, const PixelBounds& bounds, std::uint32_t firstVertex,
                std::uint32_t vertexCount, std::span<const DrawIndex> triangles,
                std::size_t seed = 0, bool isMask = false);
    /// A hash of all that decides how an item looks where it lies, but for what is under it.
    std::size_t LookOf(const Item& item) const;
    void FindDamage(Color background, const RenderTexture& canvas);
    void IncludeCameraChanges();
    void Batch(bool onlyDamaged);

    FlatBatches batches;
    Backdrop backdrop;
    Footprint footprint;
    Vec2 size{1};
    Mat4 toClip{1};
    // Set by Begin. In the world, shapes keep their depth, are tested against it and add to the
    // footprint; on the screen they lie flat in the order they were added.
    bool inWorld = false;
    // An opaque shape fills the whole target beneath the remaining items, so a full redraw need
    // not clear the colour.
    bool covered = false;
    bool usesStencil = false;
    std::vector<PixelRect> scissors;
    std::vector<Mask> masks;
    std::vector<Item> items;
    std::vector<DrawIndex> indices;

    // A list drawn alone keeps its picture, and draws again only where that changes.
    RenderTexture kept{1, 1};
    Damage damage;
    std::vector<std::size_t> kinds;  ///< Of the items, while the damage is found.
    Eraser eraser;
    /// The cameras' pictures in the last frame, with how many frames had drawn into them.
    std::vector<std::pair<std::uint64_t, int>> drawnFrames;
};

Shape DrawList::Contents::Append(std::span<const DrawVertex> vertices, const Mat4& transform,
                                 const Color& tint) {
    Shape shape{.firstVertex = static_cast<std::uint32_t>(batches.vertices.size())};
    // Vertices are flat, so two axes and an origin replace a full matrix product. The w row is
    // dropped, which is right only for transforms without perspective.
    const Mat4 matrix = toClip * transform;
    const Vec3 depthScale(1, 1, inWorld ? 1 : 0);
    const Vec3 xAxis = Vec3(matrix[0]) * depthScale;
    const Vec3 yAxis = Vec3(matrix[1]) * depthScale;
    const Vec3 origin = Vec3(matrix[3]) * depthScale;
    for (const DrawVertex& vertex : vertices) {
        const Color32 color = Premultiplied(vertex.color, tint);
        const FlatVertex& added = batches.vertices.emplace_back(
            origin + xAxis * vertex.position.x + yAxis * vertex.position.y, vertex.uv, color,
            Color32{}, Vec3{});
        const Vec2 pixel = ToPixels(added);
        shape.bounds.Include({pixel, pixel});
        shape.opaque &= color.a == 255;
        // The bits of all three channels survive only if each is 255. As the colours are
        // premultiplied, white also implies opaque.
        shape.white &= (color.r & color.g & color.b) == 255;
        shape.invisible &= color.a == 0;
    }
    return shape;
}

bool DrawList::Contents::Shows(const Shape& shape) const {
    if (shape.invisible) return false;
    // Without a scissor the target itself is the limit. With one, the innermost is enough, because
    // PushScissor has already cut it to those around it.
    if (scissors.empty()) return shape.bounds.Overlaps({Vec2(0), size});
    const PixelRect& box = scissors.back();
    return shape.bounds.Overlaps({{box.x, box.y}, {box.x + box.width, box.y + box.height}});
}

bool DrawList::Contents::FillsTarget(const Shape& shape, Triangles triangles) {
    // An open scissor or mask could cut the shape. This also means that no mask is open when Add
    // throws away the earlier items, so a raise is never dropped without its lowering.
    if (inWorld || !scissors.empty() || !masks.empty()) return false;
    if (triangles.vertices.size() != 4 || triangles.indices.size() != 6) return false;
    const auto isCovered = [&](Vec2 corner) {
        return std::ranges::any_of(VerticesOf(shape), [&](const FlatVertex& vertex) {
            // Multiplying by the corner's signs turns each corner into (1, 1), so one comparison
            // serves all four. A vertex beyond the corner, such as (-1.2, -1) for (-1, -1), counts
            // too.
            const Vec2 beyond = Vec2(vertex.position) * corner;
            return std::min(beyond.x, beyond.y) > 0.9999f;
        });
    };
    return isCovered({-1, -1}) && isCovered({1, -1}) && isCovered({1, 1}) && isCovered({-1, 1});
}

// Judged by the first triangle, which is enough for plain, sliced and filled pictures.
Sampling DrawList::Contents::SamplingFor(const Texture& texture, const Shape& shape,
                                         Triangles triangles) {
    if (texture.Filter() == TextureFilter::Point) return Sampling::Nearest;
    const auto corner = [&](int i) { return VerticesOf(shape)[triangles.indices[i]]; };
    const auto pixel = [&](int i) { return ToPixels(corner(i)); };
    const auto texel = [&](int i) {
        return corner(i).uv * Vec2(texture.Width(), texture.Height());
    };
    const auto matches = [&](int i) { return Near(pixel(i), texel(i)); };
    // Texels that fall exactly on pixels need no filtering. The positions must agree as well as
    // the size, so this holds for a picture laid out from the target's origin.
    if (triangles.vertices.size() == 4 && matches(0) && matches(1) && matches(2)) {
        return Sampling::Nearest;
    }
    const float pixels = std::abs(Cross(pixel(1) - pixel(0), pixel(2) - pixel(0)));
    const float texels = std::abs(Cross(texel(1) - texel(0), texel(2) - texel(0)));
    // Both values are areas, hence the squared factor. A 300 texel square shown at 100 pixels has
    // 90000 against a limit of 62500 and counts as shrunk; a 200 texel square has 40000 and does
    // not.
    const bool shrunk = texels > pixels * MipmapTexelsPerPixel * MipmapTexelsPerPixel;
    return shrunk && texture.IsFixed() ? Sampling::Mipmapped : Sampling::Linear;
}

// Likewise. A triangle that shows no area of its texture tells nothing, and gives the whole target.
Rect DrawList::Contents::PixelsUnder(const Rect& uv, std::uint32_t firstVertex,
                                     std::span<const DrawIndex> corners) {
    const auto corner = [&](int i) { return batches.vertices[firstVertex + corners[i]]; };
    const Vec2 u = corner(1).uv - corner(0).uv;
    const Vec2 v = corner(2).uv - corner(0).uv;
    if (Cross(u, v) == 0) return Rect::FromCorners(Vec2(0), size);
    const Vec2 origin = ToPixels(corner(0));
    PixelBounds bounds;
    for (const Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Solves for the two weights that lead from the first corner's uv to this one along the
        // triangle's sides, then applies them to the same sides in pixels. With corners at pixels
        // (0, 0), (100, 0) and (0, 50) showing uv (0, 0), (1, 0) and (0, 1), the uv point (0.5,
        // 0.5) lands on (50, 25).
        const Vec2 offset = (uv.PointAt(fraction) - corner(0).uv) / Cross(u, v);
        const Vec2 pixel = origin + (ToPixels(corner(1)) - origin) * Cross(offset, v) +
                           (ToPixels(corner(2)) - origin) * Cross(u, offset);
        bounds.Include({pixel, pixel});
    }
    return Rect::FromCorners(bounds.min, bounds.max);
}

void DrawList::Contents::Submit(const FlatMaterial& material, const Shape& shape,
                                Triangles triangles) {
    // Must run before further vertices are appended, as the count is taken up to the end of the
    // array.
    Record(material, shape.bounds, shape.firstVertex,
           static_cast<std::uint32_t>(VerticesOf(shape).size()), triangles.indices);
    // Only lists in the world gather a footprint, which grows until TakeFootprint empties it.
    if (!inWorld) return;
    footprint.bounds.Include(shape.bounds);
    if (material.texture) footprint.Mix(material.texture->Id(), material.texture->Revision());
    footprint.MixBytes(std::as_bytes(VerticesOf(shape)));
}

void DrawList::Contents::Record(const FlatMaterial& material, const PixelBounds& bounds,
                                std::uint32_t firstVertex, std::uint32_t vertexCount,
                                std::span<const DrawIndex> triangles, std::size_t seed,
                                bool isMask) {
    // The start is the size of the index array before the new indices go in. They stay relative to
    // the item's first vertex.
    items.push_back({material, bounds, firstVertex, vertexCount, indices.size(), triangles.size(),
                     seed, isMask});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
}

std::size_t DrawList::Contents::LookOf(const Item& item) const {
    Footprint footprint{item.bounds, item.seed};
    MixMaterial(footprint, item.material);
    footprint.MixBytes(
        std::as_bytes(std::span(batches.vertices).subspan(item.firstVertex, item.vertexCount)));
    footprint.MixBytes(std::as_bytes(IndicesOf(item)));
    return footprint.look;
}

void DrawList::Contents::FindDamage(Color background, const RenderTexture& canvas) {
    Footprint whole{{Vec2(0), size}};
    // A new size, background or canvas changes the look of the whole view and so damages all of
    // it.
    whole.Mix(size, background, canvas.Id());
    damage.BeginFrame(whole);
    // What lies under a thing and in which order is part of its look, but not how that looks.
    kinds.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Footprint footprint{items[i].bounds, LookOf(items[i])};
        for (std::size_t under = 0; under < i; ++under) {
            // If a lower thing merely changes colour, its own footprint marks its tiles, and Batch
            // redraws everything that touches them. Only a change of kind or order has to reach
            // the look of the things above.
            if (items[under].bounds.Overlaps(items[i].bounds)) footprint.Mix(kinds[under]);
        }
        damage.Add(footprint);
        kinds.push_back(KindOf(items[i]));
    }
    damage.EndFrame();
    // Comes after EndFrame, which resets the tiles and would wipe out these marks.
    IncludeCameraChanges();
}

// A camera's picture changes where the camera says it drew, which the picture's look leaves out.
void DrawList::Contents::IncludeCameraChanges() {
    // Gathered apart from drawnFrames, so that a picture shown by two items is compared with the
    // last frame both times.
    std::vector<std::pair<std::uint64_t, int>> now;
    for (const Item& item : items) {
        const RenderTexture* picture = DrawnInto(item.material.texture);
        if (!picture) continue;
        now.emplace_back(picture->Id(), picture->DrawnFrames());
        const auto before =
            std::ranges::find(drawnFrames, picture->Id(), &std::pair<std::uint64_t, int>::first);
        const bool known = before != drawnFrames.end();
        if (known && before->second == picture->DrawnFrames()) continue;
        // The picture's own damage covers a single frame. If it is new here, or more than one
        // frame was drawn into it since, the whole item counts as changed.
        if (!known || before->second + 1 != picture->DrawnFrames()) {
            damage.Include(item.bounds);
            continue;
        }
        const Vec2 texels(picture->Width(), picture->Height());
        for (const Rect& rect : picture->Damaged().Rectangles()) {
            const Rect uv = Rect::FromCorners(rect.Min() / texels, rect.Max() / texels);
            const Rect pixels = PixelsUnder(uv, item.firstVertex, IndicesOf(item));
            PixelBounds bounds{pixels.Min() - FilterReachPixels, pixels.Max() + FilterReachPixels};
            // The margin for filtering must not mark tiles outside the item, where the picture is
            // not shown.
            bounds.min = glm::max(bounds.min, item.bounds.min);
            bounds.max = glm::min(bounds.max, item.bounds.max);
            damage.Include(bounds);
        }
    }
    drawnFrames = std::move(now);
}

void DrawList::Contents::Batch(bool onlyDamaged) {
    // The triangles are built anew for each draw, while the vertices stay, as the items refer to
    // them by position.
    batches.DropTriangles();
    for (const Item& item : items) {
        if (onlyDamaged && !item.isMask && !damage.Touches(item.bounds)) continue;
        // A copy, so that the depth test set for a partial redraw does not stick to the item.
        FlatMaterial material = item.material;
        // Elsewhere the erasing has locked the target.
        if (onlyDamaged) material.state.depth = DrawState::Depth::Test;
        batches.Add(material, item.bounds, item.firstVertex, IndicesOf(item));
    }
}

// The stencil level is the number of open masks, so a shape inside two of them asks for level 2.
DrawState DrawList::Contents::State() const {
    return {.blend = true,
            .depth = inWorld ? DrawState::Depth::Test : DrawState::Depth::Ignore,
            .stencil = masks.empty() ? DrawState::Stencil::Ignore : DrawState::Stencil::Test,
            .stencilLevel = static_cast<std::uint8_t>(masks.size()),
            .scissor = scissors.empty() ? std::nullopt : std::optional(scissors.back())};
}

DrawList::DrawList() : contents_(std::make_unique<Contents>()) {}

DrawList::~DrawList() = default;

void DrawList::Begin(Vec2 size) {
    Mat4 pixelsToClip(1);
    // Maps 0 to -1 and the full size to 1: with a width of 800, x = 200 becomes 200 * 2 / 800 - 1
    // = -0.5.
    pixelsToClip[0].x = 2 / size.x;
    pixelsToClip[1].y = 2 / size.y;
    pixelsToClip[3] = {-1, -1, 0, 1};
    Begin(size, pixelsToClip);
    // Has to follow the other Begin, which sets it to true.
    contents_->inWorld = false;
}

void DrawList::Begin(Vec2 size, const Mat4& worldToClip) {
    Contents& list = *contents_;
    list.batches.Clear();
    list.scissors.clear();
    list.masks.clear();
    list.items.clear();
    list.indices.clear();
    list.size = size;
    list.toClip = worldToClip;
    list.inWorld = true;
    list.covered = list.usesStencil = false;
}

void DrawList::Add(Triangles triangles, const Texture* texture, const Mat4& transform, Color tint) {
    // Less than one triangle, or a texture with nothing in its used part, leaves no trace in the
    // list.
    if (triangles.indices.size() < 3 || (texture && texture->UsedPart().Empty())) return;
    Contents& list = *contents_;
    const Shape shape = list.Append(triangles.vertices, transform, tint);
    // Takes back the vertices that Append has just added, so unseen shapes cost neither memory nor
    // hashing.
    if (!list.Shows(shape)) return list.batches.vertices.resize(shape.firstVertex);

    const Vec2 share = (shape.bounds.max - shape.bounds.min) / list.size;
    // A shape of 400 by 300 pixels on a target of 1000 by 1000 has a share of 0.12 and counts as
    // large.
    const bool large = share.x * share.y >= UnblendedShareOfTarget;
    FlatMaterial material{.texture = texture, .state = list.State()};
    if (texture) {
        material.shader = large && shape.white ? FlatShader::Textured : FlatShader::Tinted;
        material.sampling = list.SamplingFor(*texture, shape, triangles);
    }
    if (large && shape.opaque && (!texture || texture->IsOpaque())) {
        material.state.blend = false;
        if (list.FillsTarget(shape, triangles)) {
            // Everything before is hidden, so its items go. Its vertices remain, because the new
            // shape's position in the array counts them.
            list.items.clear();
            list.indices.clear();
            list.covered = true;
            // The backdrop's quad is recorded in place of the shape. Its look goes in as the seed,
            // since the quad's own vertices and material need not tell which picture it shows.
            if (texture && texture->IsFixed() && material.sampling != Sampling::Nearest) {
                const auto first = static_cast<std::uint32_t>(list.batches.vertices.size());
                const FlatMaterial copy =
                    list.backdrop.Show(list.batches.vertices, list.size, material,
                                       list.VerticesOf(shape), triangles.indices);
                return list.Record(copy, {Vec2(0), list.size}, first,
                                   static_cast<std::uint32_t>(list.batches.vertices.size()) - first,
                                   Backdrop::QuadIndices, list.backdrop.Look());
            }
        }
    }
    if (texture && texture->UsedPart() != Rect{0, 0, 1, 1}) {
        // Pushed and popped at once, just to cut the used part to the scissor in force.
        PushScissor(list.PixelsUnder(texture->UsedPart(), shape.firstVertex, triangles.indices));
        material.state.scissor = list.scissors.back();
        PopScissor();
    }
    list.Submit(material, shape, triangles);
}

void DrawList::AddGlyphs(Triangles triangles, const Texture& distances, const GlyphStyle& style,
                         const Mat4& transform, Color tint) {
    Contents& list = *contents_;
    const Shape shape = list.Append(triangles.vertices, transform, tint);
    if (!list.Shows(shape)) return list.batches.vertices.resize(shape.firstVertex);

    // Coverage goes from none to full across one pixel, however large the text is shown.
    const Mat4 matrix = list.toClip * transform;
    const Vec2 half = list.size * 0.5f;
    // The square root of the area that one square unit covers in pixels. A transform that
    // stretches by 2 one way and 8 the other counts as 4.
    const float pixelsPerUnit =
        std::sqrt(std::abs(Cross(Vec2(matrix[0]) * half, Vec2(matrix[1]) * half)));
    const float slope = style.spread * pixelsPerUnit;
    // However small the text, the empty border of a glyph's box must stay empty.
    const auto offset = [&](float edge) { return std::max(0.0f, edge * slope - 0.5f); };
    // With a slope of 4, a face edge of 0.5 gives 1.5, while an edge of 0.1 would give -0.1 and is
    // held at 0. The outline's edge is never taken above the face's.
    const Vec3 edges(slope, offset(style.faceEdge),
                     offset(std::min(style.outlineEdge, style.faceEdge)));
    for (FlatVertex& vertex : list.VerticesOf(shape)) {
        // The vertex's alpha already contains the tint's, so the outline fades together with the
        // face.
        vertex.outline = Premultiplied({255, 255, 255, vertex.color.a}, style.outlineColor);
        vertex.edges = edges;
    }
    list.Submit({FlatShader::Glyphs, &distances, Sampling::Linear, list.State()}, shape, triangles);
}

void DrawList::PushScissor(const Rect& pixels) {
    Contents& list = *contents_;
    Vec2 min(0);
    Vec2 max = list.size;
    if (!list.scissors.empty()) {
        const PixelRect& outer = list.scissors.back();
        min = {outer.x, outer.y};
        max = min + Vec2(outer.width, outer.height);
    }
    const IVec2 low = glm::clamp(glm::round(pixels.Min()), min, max);
    // The upper corner is held at or above the lower one, so the size cannot be negative. A box
    // from 120 to 150 inside an outer one from 0 to 100 becomes empty at 100.
    const IVec2 high = glm::clamp(glm::round(pixels.Max()), Vec2(low), max);
    list.scissors.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
}

void DrawList::PopScissor() {
    contents_->scissors.pop_back();
}

void DrawList::PushMask(Triangles shape, const Texture* texture, const Mat4& transform) {
    Contents& list = *contents_;
    // State is read before this mask joins the list, so it holds the level outside the mask, from
    // which the stencil is raised.
    Mask mask{{texture ? FlatShader::MaskShape : FlatShader::Colored, texture, Sampling::Linear,
               list.State()},
              list.Append(shape.vertices, transform, {1, 1, 1, 1}),
              {shape.indices.begin(), shape.indices.end()}};
    // Stored now, because other shapes will have added their vertices by the time the mask is
    // popped.
    mask.vertexCount = static_cast<std::uint32_t>(shape.vertices.size());
    mask.material.state.stencil = DrawState::Stencil::Raise;
    list.Record(mask.material, mask.shape.bounds, mask.shape.firstVertex, mask.vertexCount,
                mask.indices, 0, true);
    list.masks.push_back(std::move(mask));
    list.usesStencil = true;
}

void DrawList::PopMask() {
    Contents& list = *contents_;
    Mask& mask = list.masks.back();
    mask.material.state.stencil = DrawState::Stencil::Lower;
    // The mask's area stands one level higher than when it was pushed, and lowering has to match
    // that level.
    ++mask.material.state.stencilLevel;
    list.Record(mask.material, mask.shape.bounds, mask.shape.firstVertex, mask.vertexCount,
                mask.indices, 0, true);
    list.masks.pop_back();
}

Footprint DrawList::TakeFootprint() {
    // Hands over what was gathered since the last call and starts an empty footprint.
    return std::exchange(contents_->footprint, {});
}

void DrawList::DrawAlone(Gpu& gpu, RenderTexture* target, Color background,
                         const std::function<void()>& drawCameras) {
    Contents& list = *contents_;
    list.backdrop.Prepare(gpu);
    // A window's picture is not kept from one frame to the next.
    RenderTexture& canvas = target ? *target : list.kept;
    // Resized before the damage is sought, because the canvas is part of the view's look.
    if (!target) list.kept.Resize(static_cast<int>(list.size.x), static_cast<int>(list.size.y));
    list.FindDamage(background, canvas);
    // Without a function there is nothing to run, which counts as done.
    bool camerasDrawn = !drawCameras;
    // With no damage the canvas still holds the right picture, so nothing is drawn into it.
    if (!list.damage.IsEmpty()) {
        gpu.SetTarget(&canvas);
        const bool whole = list.damage.IsWhole();
        if (whole) {
            // Skipped when an opaque shape fills the target, as it would overwrite the cleared
            // colour anyway.
            if (!list.covered) gpu.ClearColor(background);
            if (list.usesStencil) gpu.ClearDepthAndStencil();
        } else {
            list.eraser.Erase(gpu, list.size, list.damage.Rectangles(), background);
        }
        // After a partial erase only the items that touch damaged tiles are needed, along with the
        // masks.
        list.Batch(!whole);
        // The flag is set before the cameras draw, so they run once however often this is called.
        // They may choose targets of their own, so the canvas is set again for the remaining
        // batches.
        list.batches.Draw(gpu, [&] {
            if (camerasDrawn) return;
            camerasDrawn = true;
            gpu.HandOver();
            drawCameras();
            gpu.SetTarget(&canvas);
        });
    }
    // The cameras must draw even if the screen did not change or the batches never called back.
    if (!camerasDrawn) drawCameras();
    // An offscreen target already holds the picture. For a window, the kept picture is copied to
    // its surface even when nothing in it changed.
    if (target) return;
    gpu.SetTarget(nullptr);
    gpu.CopyFrom(list.kept);
}

// Sends every item without regard to damage. It neither chooses a target nor clears one, so both
// are up to the caller.
void DrawList::Draw(Gpu& gpu) {
    contents_->Batch(false);
    contents_->batches.Draw(gpu);
}

}  // namespace velmoria
