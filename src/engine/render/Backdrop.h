// Keeps the picture that fills the screen at the screen's own size. Copying that costs a software
// renderer a third of what scaling the picture anew in every frame would.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/FlatBatches.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {

class Backdrop {
public:
    static constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 2, 1, 3};

    /// Appends to `vertices` a quad that shows a copy of the given one, to be drawn with the
    /// returned material and `QuadIndices`.
    FlatMaterial Show(std::vector<FlatVertex>& vertices, Vec2 size, const FlatMaterial& material,
                      std::span<const FlatVertex> quad, std::span<const std::uint32_t> indices);
    /// Of the quad last shown.
    std::size_t Look() const { return wantedLook_; }
    /// Brings the copy up to date with the last Show, which may change the GPU's target.
    void Prepare(Gpu& gpu);

private:
    RenderTexture copy_{1, 1, RenderTexture::Depth::None};
    FlatBatches original_;
    IVec2 size_{};
    std::size_t wantedLook_ = 0;
    std::size_t copiedLook_ = 0;
};

}  // namespace velmoria
