/*
 * Works out what one camera needs to know of one renderer: its shader values, its depth and the
 * pixels it can touch. The constructor projects the mesh's box, widens it by a margin for lines,
 * adds the flattened shadow and mixes all that decides the look into the footprint. KeepTo
 * projects the single parts with that same margin, so it has to follow the constructor.
 */
#include "engine/render/VisibleMesh.h"

#include "engine/render/Damage.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace velmoria {
namespace {

// The soft border of an ink line, and the rounding of edges to pixels.
constexpr float MarginPixels = 1.5f;

// Slides each point along the light until it meets the height `ground`. With ground 0 and light
// towards (1, 2, 0), the slant is (0.5, 1, 0), so (0, 4, 0) lands on (-2, 0, 0). The lower limit
// on y avoids a division by zero when the light is level.
Mat4 FlattenAlong(Vec3 toLight, float ground) {
    const Vec3 slant = toLight / std::max(toLight.y, 0.01f);
    Mat4 flatten(1);
    flatten[1] -= Vec4(slant, 0);
    flatten[3] += Vec4(slant * ground, 0);
    return flatten;
}

// Summing the absolute axis columns gives a box that holds the mesh however it is turned. There is
// no division by w, so `toClip` has to leave w at 1.
PixelBounds BoundsOf(Vec3 middle, Vec3 extents, const Mat4& toClip, Vec2 pixels, float margin) {
    const Vec2 center = (Vec2(toClip * Vec4(middle, 1)) + 1.0f) * pixels / 2.0f;
    Vec2 reach(margin);
    for (int axis = 0; axis < 3; ++axis) {
        reach += glm::abs(Vec2(toClip[axis])) * extents[axis] * pixels / 2.0f;
    }
    return {center - reach, center + reach};
}

PixelBounds BoundsOf(const Mesh& mesh, const Mat4& toClip, Vec2 pixels, float margin) {
    return BoundsOf(mesh.Center(), mesh.Extents(), toClip, pixels, margin);
}

}  // namespace

VisibleMesh::VisibleMesh(const MeshRenderer& shown, const CameraView& view, const Texture& plain)
    : renderer(&shown),
      toWorld(&shown.GetNode().transform.WorldMatrix()),
      texture(shown.MainTexture()) {
    if (!texture) texture = &plain;
    const Mesh& mesh = *shown.mesh;
    const Material& material = *shown.material;
    const Mat4 toClip = view.worldToClip * *toWorld;
    depth = (toClip * Vec4(mesh.Center(), 1)).z;

    const float lineWidth =
        std::max(material.ink.value_or(Ink{}).width, material.halo.value_or(Ink{}).width);
    margin = lineWidth * view.pixelsPerUnit + MarginPixels;
    if (material.shader->FindPass(Shader::ForwardTag)) {
        footprint.bounds = BoundsOf(mesh, toClip, view.pixels, margin);
    }
    for (std::size_t i = 0; const auto& [name, fallback] : material.shader->Values()) {
        const Vec4 value = values[i++] = shown.Value(name, fallback);
        if (name != Shader::GroundValue) continue;
        const Mat4 shadowToClip = view.worldToClip * FlattenAlong(view.toLight, value.x) * *toWorld;
        footprint.bounds.Include(BoundsOf(mesh, shadowToClip, view.pixels, margin));
    }
    // The revision is mixed in because SetPixels and SetDistances change the picture while the id
    // stays the same.
    footprint.Mix(&mesh, &material, texture->Id(), texture->Revision(), *toWorld, values);
}

void VisibleMesh::KeepTo(const Damage& damage, const CameraView& view) {
    const std::vector<MeshPart>& all = renderer->mesh->Parts();
    // With fewer than two parts there is nothing to narrow, and `parts` keeps every bit set.
    if (all.size() < 2) return;
    const Mat4 toClip = view.worldToClip * *toWorld;
    parts = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const MeshPart& part = all[i];
        if (damage.Touches(BoundsOf(part.center, part.extents, toClip, view.pixels, margin)))
            parts |= std::uint64_t{1} << i;
    }
}

}  // namespace velmoria
