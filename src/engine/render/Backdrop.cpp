#include "engine/render/Backdrop.h"

#include <array>

namespace velmoria {

void Backdrop::Show(FlatBatches& batches, Vec2 size, const FlatMaterial& material,
                    std::span<const FlatVertex> quad, std::span<const std::uint32_t> indices) {
    Footprint footprint{{Vec2(0), size}};
    footprint.Mix(size, material.texture->Id());
    footprint.MixBytes(std::as_bytes(quad));
    wantedLook_ = footprint.look;
    size_ = size;
    original_.Clear();
    original_.vertices.assign(quad.begin(), quad.end());
    original_.Add(material, footprint.bounds, 0, indices);

    const auto first = static_cast<std::uint32_t>(batches.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        batches.vertices.push_back({Vec3(corner * 2.0f - 1.0f, 0), corner});
    }
    batches.Add({FlatShader::Textured, &copy_, Sampling::Nearest}, footprint.bounds, first,
                std::array<std::uint32_t, 6>{0, 1, 2, 2, 1, 3});
}

void Backdrop::Prepare(Gpu& gpu) {
    if (copiedLook_ == wantedLook_) return;
    copiedLook_ = wantedLook_;
    copy_.Resize(size_.x, size_.y);
    gpu.SetTarget(&copy_);
    original_.Draw(gpu);
}

}  // namespace velmoria
