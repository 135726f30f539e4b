#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Backdrop.h"
#include "engine/render/FlatBatches.h"
#include "engine/render/Texture.h"

namespace velmoria {
namespace {

// Bilinear filtering starts to skip texels when a picture is shown at under half its size.
constexpr float MipmapTexelsPerPixel = 2.5f;
// Smaller opaque shapes stay blended, so that they share their neighbours' draw call.
constexpr float UnblendedShareOfTarget = 0.1f;
constexpr float PixelTolerance = 0.02f;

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
    std::uint32_t firstVertex = 0;
    PixelBounds bounds;
    bool opaque = true;
    bool white = true;
    bool invisible = true;
};

struct Mask {
    FlatMaterial material;
    Shape shape;
    std::vector<DrawIndex> indices;
};

}  // namespace

struct DrawList::Contents {
    Vec2 ToPixels(const FlatVertex& vertex) const {
        return (Vec2(vertex.position) + 1.0f) * size * 0.5f;
    }
    std::span<FlatVertex> VerticesOf(const Shape& shape) {
        return std::span(batches.vertices).subspan(shape.firstVertex);
    }

    Shape Append(std::span<const DrawVertex> vertices, const Mat4& transform, const Color& tint);
    bool Shows(const Shape& shape) const;
    bool FillsTarget(const Shape& shape, Triangles triangles);
    Sampling SamplingFor(const Texture& texture, const Shape& shape, Triangles triangles);
    Rect PixelsUnder(const Rect& uv, const Shape& shape, Triangles triangles);
    DrawState State() const;
    void Submit(const FlatMaterial& material, const Shape& shape, Triangles triangles);

    FlatBatches batches;
    Backdrop backdrop;
    Footprint footprint;
    Vec2 size{1};
    Mat4 toClip{1};
    bool inWorld = false;
    bool covered = false;
    bool usesStencil = false;
    std::vector<PixelRect> scissors;
    std::vector<Mask> masks;
};

Shape DrawList::Contents::Append(std::span<const DrawVertex> vertices, const Mat4& transform,
                                 const Color& tint) {
    Shape shape{.firstVertex = static_cast<std::uint32_t>(batches.vertices.size())};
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
        shape.white &= (color.r & color.g & color.b) == 255;
        shape.invisible &= color.a == 0;
    }
    return shape;
}

bool DrawList::Contents::Shows(const Shape& shape) const {
    if (shape.invisible) return false;
    if (scissors.empty()) return shape.bounds.Overlaps({Vec2(0), size});
    const PixelRect& box = scissors.back();
    return shape.bounds.Overlaps({{box.x, box.y}, {box.x + box.width, box.y + box.height}});
}

bool DrawList::Contents::FillsTarget(const Shape& shape, Triangles triangles) {
    if (inWorld || !scissors.empty() || !masks.empty()) return false;
    if (triangles.vertices.size() != 4 || triangles.indices.size() != 6) return false;
    const auto isCovered = [&](Vec2 corner) {
        return std::ranges::any_of(VerticesOf(shape), [&](const FlatVertex& vertex) {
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
    if (triangles.vertices.size() == 4 && matches(0) && matches(1) && matches(2)) {
        return Sampling::Nearest;
    }
    const float pixels = std::abs(Cross(pixel(1) - pixel(0), pixel(2) - pixel(0)));
    const float texels = std::abs(Cross(texel(1) - texel(0), texel(2) - texel(0)));
    const bool shrunk = texels > pixels * MipmapTexelsPerPixel * MipmapTexelsPerPixel;
    return shrunk && texture.IsFixed() ? Sampling::Mipmapped : Sampling::Linear;
}

// Likewise. A triangle that shows no area of its texture tells nothing, and gives the whole target.
Rect DrawList::Contents::PixelsUnder(const Rect& uv, const Shape& shape, Triangles triangles) {
    const auto corner = [&](int i) { return VerticesOf(shape)[triangles.indices[i]]; };
    const Vec2 u = corner(1).uv - corner(0).uv;
    const Vec2 v = corner(2).uv - corner(0).uv;
    if (Cross(u, v) == 0) return Rect::FromCorners(Vec2(0), size);
    const Vec2 origin = ToPixels(corner(0));
    PixelBounds bounds;
    for (const Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 offset = (uv.PointAt(fraction) - corner(0).uv) / Cross(u, v);
        const Vec2 pixel = origin + (ToPixels(corner(1)) - origin) * Cross(offset, v) +
                           (ToPixels(corner(2)) - origin) * Cross(u, offset);
        bounds.Include({pixel, pixel});
    }
    return Rect::FromCorners(bounds.min, bounds.max);
}

void DrawList::Contents::Submit(const FlatMaterial& material, const Shape& shape,
                                Triangles triangles) {
    batches.Add(material, shape.bounds, shape.firstVertex, triangles.indices);
    if (!inWorld) return;
    footprint.bounds.Include(shape.bounds);
    if (material.texture) footprint.Mix(material.texture->Id(), material.texture->Revision());
    footprint.MixBytes(std::as_bytes(VerticesOf(shape)));
}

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
    pixelsToClip[0].x = 2 / size.x;
    pixelsToClip[1].y = 2 / size.y;
    pixelsToClip[3] = {-1, -1, 0, 1};
    Begin(size, pixelsToClip);
    contents_->inWorld = false;
}

void DrawList::Begin(Vec2 size, const Mat4& worldToClip) {
    Contents& list = *contents_;
    list.batches.Clear();
    list.scissors.clear();
    list.masks.clear();
    list.size = size;
    list.toClip = worldToClip;
    list.inWorld = true;
    list.covered = list.usesStencil = false;
}

void DrawList::Add(Triangles triangles, const Texture* texture, const Mat4& transform, Color tint) {
    if (triangles.indices.size() < 3 || (texture && texture->UsedPart().Empty())) return;
    Contents& list = *contents_;
    const Shape shape = list.Append(triangles.vertices, transform, tint);
    if (!list.Shows(shape)) return list.batches.vertices.resize(shape.firstVertex);

    const Vec2 share = (shape.bounds.max - shape.bounds.min) / list.size;
    const bool large = share.x * share.y >= UnblendedShareOfTarget;
    FlatMaterial material{.texture = texture, .state = list.State()};
    if (texture) {
        material.shader = large && shape.white ? FlatShader::Textured : FlatShader::Tinted;
        material.sampling = list.SamplingFor(*texture, shape, triangles);
    }
    if (large && shape.opaque && (!texture || texture->IsOpaque())) {
        material.state.blend = false;
        if (list.FillsTarget(shape, triangles)) {
            list.batches.DropTriangles();
            list.covered = true;
            if (texture && texture->IsFixed() && material.sampling != Sampling::Nearest) {
                return list.backdrop.Show(list.batches, list.size, material, list.VerticesOf(shape),
                                          triangles.indices);
            }
        }
    }
    if (texture && texture->UsedPart() != Rect{0, 0, 1, 1}) {
        PushScissor(list.PixelsUnder(texture->UsedPart(), shape, triangles));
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
    const float pixelsPerUnit =
        std::sqrt(std::abs(Cross(Vec2(matrix[0]) * half, Vec2(matrix[1]) * half)));
    const float slope = style.spread * pixelsPerUnit;
    // However small the text, the empty border of a glyph's box must stay empty.
    const auto offset = [&](float edge) { return std::max(0.0f, edge * slope - 0.5f); };
    const Vec3 edges(slope, offset(style.faceEdge),
                     offset(std::min(style.outlineEdge, style.faceEdge)));
    for (FlatVertex& vertex : list.VerticesOf(shape)) {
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
    const IVec2 high = glm::clamp(glm::round(pixels.Max()), Vec2(low), max);
    list.scissors.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
}

void DrawList::PopScissor() {
    contents_->scissors.pop_back();
}

void DrawList::PushMask(Triangles shape, const Texture* texture, const Mat4& transform) {
    Contents& list = *contents_;
    Mask mask{{texture ? FlatShader::MaskShape : FlatShader::Colored, texture, Sampling::Linear,
               list.State()},
              list.Append(shape.vertices, transform, {1, 1, 1, 1}),
              {shape.indices.begin(), shape.indices.end()}};
    mask.material.state.stencil = DrawState::Stencil::Raise;
    list.batches.Add(mask.material, mask.shape.bounds, mask.shape.firstVertex, mask.indices);
    list.masks.push_back(std::move(mask));
    list.usesStencil = true;
}

void DrawList::PopMask() {
    Contents& list = *contents_;
    Mask& mask = list.masks.back();
    mask.material.state.stencil = DrawState::Stencil::Lower;
    ++mask.material.state.stencilLevel;
    list.batches.Add(mask.material, mask.shape.bounds, mask.shape.firstVertex, mask.indices);
    list.masks.pop_back();
}

Footprint DrawList::TakeFootprint() {
    return std::exchange(contents_->footprint, {});
}

void DrawList::DrawAlone(Gpu& gpu, RenderTexture* target, Color background) {
    contents_->backdrop.Prepare(gpu);
    gpu.SetTarget(target);
    if (!contents_->covered) gpu.ClearColor(background);
    if (contents_->usesStencil) gpu.ClearDepthAndStencil();
    Draw(gpu);
}

void DrawList::Draw(Gpu& gpu) {
    contents_->batches.Draw(gpu);
}

}  // namespace velmoria
