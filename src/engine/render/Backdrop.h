// Keeps the picture that fills the screen at the screen's own size. Copying that costs a software
// renderer a third of what scaling the picture anew in every frame would.
#pragma once

#include <span>

#include "engine/render/FlatBatches.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {

class Backdrop {
public:
    /// Adds a copy of the quad to `batches`, in place of the quad itself.
    void Show(FlatBatches& batches, Vec2 size, const FlatMaterial& material,
              std::span<const FlatVertex> quad, std::span<const std::uint32_t> indices);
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
