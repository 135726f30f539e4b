/*
 * Records the quad to show and redraws the copy of it only when its look, a hash of size, texture
 * and vertices, has changed. Show only notes what is wanted, so Prepare has to run before the
 * returned material is drawn.
 */
#include "engine/render/Backdrop.h"

#include <array>

namespace velmoria {

FlatMaterial Backdrop::Show(std::vector<FlatVertex>& vertices, Vec2 size,
                            const FlatMaterial& material, std::span<const FlatVertex> quad,
                            std::span<const std::uint32_t> indices) {
    Footprint footprint{{Vec2(0), size}};
    footprint.Mix(size, material.texture->Id());
    footprint.MixBytes(std::as_bytes(quad));
    wantedLook_ = footprint.look;
    size_ = size;
    original_.Clear();
    original_.vertices.assign(quad.begin(), quad.end());
    original_.Add(material, footprint.bounds, 0, indices);

    // Corner (0, 0) lands at (-1, -1) and (1, 1) at (1, 1), in the order that QuadIndices expects.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        vertices.push_back({Vec3(corner * 2.0f - 1.0f, 0), corner});
    }
    return {FlatShader::Textured, &copy_, Sampling::Nearest};
}

void Backdrop::Prepare(Gpu& gpu) {
    if (copiedLook_ == wantedLook_) return;
    copiedLook_ = wantedLook_;
    copy_.Resize(size_.x, size_.y);
    gpu.SetTarget(&copy_);
    original_.Draw(gpu);
}

}  // namespace velmoria
