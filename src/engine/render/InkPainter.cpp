/*
 * Turns the contour of a mesh, as the camera sees it, into ribbons of triangles in clip space, and
 * draws them in batches that share a texture. Draw picks the meshes, AddRibbons appends the
 * stretches that touch the damage to `vertices_` and `indices_`, and Flush draws and empties both.
 * They are empty again when Draw or WarmUp returns, and both count on finding them so.
 */
#include "engine/render/InkPainter.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/ext/matrix_float3x3.hpp>

#include "engine/render/Damage.h"
#include "engine/render/MeshRenderer.h"

namespace velmoria {
namespace {

// One entry for each field of Vertex, in its order and at the shader's locations 0 to 4; the three
// have to change together.
constexpr std::array Attributes = {3, 2, VertexLayout::FourBytes, VertexLayout::FourBytes, 3};
// A ribbon fades in over the mesh's last pixel, and so is solid where the mesh ends.
constexpr float InnerPixels = 1;
// The lines of a mesh that shrinks below this scale grow thin with it.
constexpr float FullWidthScale = 0.4f;
// Around a ribbon's corners, for the rounding of its edges to pixels.
constexpr float MarginPixels = 1;
constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

// The opacity scales all four channels, so the colour comes out premultiplied. Squaring deepens
// the surface's colour: with a tint of 1, a surface of 0.5 leaves a quarter of the ink's colour,
// and with a tint of 0 the ink keeps its own.
constexpr const char* VertexSource = R"(
uniform sampler2D picture;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aSurface;
layout(location = 3) in vec4 aInk;
layout(location = 4) in vec3 aCover;
flat out vec4 color;
out vec2 cover;
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vec3 surface = mix(aSurface.rgb, textureLod(picture, aUv, 0.0).rgb, aSurface.a);
    color = vec4(aInk.rgb * mix(vec3(1.0), surface * surface, aInk.a), 1.0) * aCover.z;
    cover = aCover.xy;
})";

// The nearer border decides. In a ribbon 3 pixels across, the cover rises from 0 to 1 over the
// first pixel, stays 1, and falls to 0 over the last.
constexpr const char* FragmentSource = R"(
flat in vec4 color;
in vec2 cover;
out vec4 result;
void main() { result = color * clamp(min(cover.x, cover.y), 0.0, 1.0); })";

}  // namespace

InkPainter::InkPainter() : program_{"ink", VertexSource, FragmentSource} {}

void InkPainter::Draw(Gpu& gpu, const CameraView& view, const Damage& damage,
                      std::span<const VisibleMesh> meshes, std::optional<Ink> Material::* line) {
    const Texture* texture = nullptr;
    for (auto mesh = meshes.rbegin(); mesh != meshes.rend(); ++mesh) {
        const std::optional<Ink>& ink = *mesh->renderer->material.*line;
        if (!ink) continue;
        // A mesh without texture can join whatever batch is open, since its surface alpha of 0
        // gives the texel no weight. The first inked mesh sets a texture even so, because Flush
        // needs one once there are indices.
        if (texture != mesh->texture && (!texture || mesh->renderer->mesh->UsesTexture())) {
            Flush(gpu, texture);
            texture = mesh->texture;
        }
        AddRibbons(view, damage, *mesh, *ink);
    }
    Flush(gpu, texture);
}

void InkPainter::AddRibbons(const CameraView& view, const Damage& damage, const VisibleMesh& mesh,
                            const Ink& ink) {
    // These cofactors carry normals into the world even when a scale is 0.
    const glm::mat3 axes(*mesh.toWorld);
    const glm::mat3 normalToWorld(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                  glm::cross(axes[0], axes[1]));
    // With the vector on the left, this is the transpose at work: its dot product with a mesh's
    // normal equals that of `toCamera` with the normal in the world. So the contour can be traced
    // without moving the mesh.
    const Vec3 toViewer = view.toCamera * normalToWorld;
    // Nearly 0 when two axes have collapsed or a flattened mesh is seen edge-on; normalizing it
    // would then divide by almost nothing.
    if (glm::length(toViewer) < 1e-6f) return;
    Contour& contour = contours_[mesh.renderer->mesh.get()];
    contour.Trace(*mesh.renderer->mesh, glm::normalize(toViewer));

    const Mat4 toClip = view.worldToClip * *mesh.toWorld;
    const glm::mat3 normalToClip = glm::mat3(view.worldToClip) * normalToWorld;
    // The w of 0 keeps the camera's translation out of what is a mere offset.
    const Vec3 lift = view.worldToClip * Vec4(view.toCamera * ink.lift, 0);
    const Vec4 st = mesh.renderer->Value(PropertyBlock::MainTextureST, {1, 1, 0, 0});
    const float scale =
        std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // The extra half pixel puts the middle of the outer fade at the width asked for. A width of
    // 0.02 at 100 pixels per unit and a scale of 0.2 gives 0.02 * 100 * 0.5 + 0.5 = 1.5 pixels.
    const float outerPixels =
        ink.width * view.pixelsPerUnit * std::min(scale / FullWidthScale, 1.0f) + 0.5f;
    const float across = InnerPixels + outerPixels;
    const Color32 color = ink.color.WithAlpha(ink.tint).ToBytes();

    ribbon_.clear();
    for (const MeshVertex& point : contour.Points()) {
        // Drops w, which the shader sets to 1 again, so the projection has to leave w at 1, as an
        // orthographic one does.
        const Vec3 center = Vec3(toClip * Vec4(point.position, 1)) + lift;
        const Vec2 outward = Vec2(normalToClip * point.normal) * view.pixels;
        // One pixel along the normal, in clip units: on a target 800 pixels wide, a step to the
        // right is 2 / 800 = 0.0025. The lower bound on the length avoids a division by 0 where
        // the normal has no sideways part.
        const Vec3 pixel(outward / std::max(glm::length(outward), 1e-9f) * 2.0f / view.pixels, 0);
        const Vec2 uv = point.uv * Vec2(st.x, st.y) + Vec2(st.z, st.w);
        // Point i has its inner vertex at 2 * i and its outer one at 2 * i + 1, which the corners
        // below and Keep rely on.
        ribbon_.push_back(
            {center - pixel * InnerPixels, uv, point.color, color, {0, across, ink.color.a}});
        ribbon_.push_back(
            {center + pixel * outerPixels, uv, point.color, color, {across, 0, ink.color.a}});
    }
    // Elsewhere the target is locked, and the renderer would set up each triangle for nothing.
    kept_.assign(contour.Points().size(), None);
    for (const auto& [from, to] : contour.Lines()) {
        PixelBounds bounds;
        for (const std::uint32_t corner : {2 * from, 2 * from + 1, 2 * to, 2 * to + 1}) {
            const Vec2 at = (Vec2(ribbon_[corner].position) + 1.0f) * view.pixels / 2.0f;
            bounds.Include({at - MarginPixels, at + MarginPixels});
        }
        if (!damage.Touches(bounds)) continue;
        const std::uint32_t a = Keep(from);
        const std::uint32_t b = Keep(to);
        // Each kept point has its outer vertex right after its inner one. With a = 0 and b = 2,
        // the triangles are 0, 1, 2 and 2, 1, 3.
        indices_.insert(indices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

// Copies a point's two vertices at its first use and returns the index of the inner one, so that
// lines which meet there share them. The index counts from the start of the batch, which may hold
// earlier meshes.
std::uint32_t InkPainter::Keep(std::uint32_t point) {
    if (kept_[point] == None) {
        kept_[point] = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), {ribbon_[2 * point], ribbon_[2 * point + 1]});
    }
    return kept_[point];
}

void InkPainter::WarmUp(Gpu& gpu, const Texture& texture) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)}) {
        // A cover of 0 at all corners makes the result 0 in all channels, while the shaders still
        // run.
        vertices_.push_back({Vec3(corner, 0), Vec2(0.5f), {}, {}, Vec3(0, 1, 1)});
    }
    indices_.insert(indices_.end(), {0, 1, 2});
    Flush(gpu, &texture);
}

void InkPainter::Flush(Gpu& gpu, const Texture* texture) {
    if (!indices_.empty() && gpu.SetProgram(program_)) {
        gpu.SetState({.blend = true, .depth = DrawState::Depth::Test});
        gpu.SetTexture(*texture, Sampling::Linear);
        gpu.Upload(geometry_, {Attributes}, std::as_bytes(std::span(vertices_)), indices_);
        gpu.Draw(geometry_, 0, indices_.size());
    }
    // Also emptied when the program could not be set: those ribbons are dropped, not carried into
    // the next batch.
    vertices_.clear();
    indices_.clear();
}

}  // namespace velmoria
