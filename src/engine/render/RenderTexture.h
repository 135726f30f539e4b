#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Texture.h"

namespace velmoria {

/// A texture that a camera draws into: 8-bit RGBA, premultiplied, with a 24-bit depth buffer.
/// It takes GPU memory only once it is drawn into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) { used_ = {}; }

    /// A new size drops the contents.
    void Resize(int width, int height);

private:
    friend class CameraRenderer;
    friend class Gpu;

    void SetUsedPixels(const PixelBounds& pixels);

    Damage damage_;
    GpuObject depth_;
    GpuObject framebuffer_;
};

}  // namespace velmoria
