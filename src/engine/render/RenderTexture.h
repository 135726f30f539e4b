// A texture that is drawn into: 8-bit RGBA, premultiplied, usually with a 24-bit depth buffer.
// It takes GPU memory only once it is drawn into.
#pragma once

#include "engine/render/Damage.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"

namespace velmoria {

class RenderTexture : public Texture {
public:
    enum class Depth : std::uint8_t { None, WithStencil };

    RenderTexture(int width, int height, Depth depth = Depth::WithStencil)
        : Texture(width, height), hasDepth_(depth != Depth::None) {
        used_ = {};
    }

    /// A new size drops the contents.
    void Resize(int width, int height);

    /// Counts the frames in which a camera drew into it...
    int DrawnFrames() const { return drawnFrames_; }
    /// ...and tells which of its pixels the last of them changed...
    const Damage& Damaged() const { return damage_; }
    /// ...and which of its meshes it kept apart, as they stood still.
    const StillLayer& Still() const { return still_; }

private:
    friend class CameraRenderer;
    friend class Gpu;

    void SetUsedPixels(const PixelBounds& pixels);

    bool hasDepth_;
    int drawnFrames_ = 0;
    Damage damage_;
    StillLayer still_;
    GpuObject depth_;
    GpuObject framebuffer_;
};

}  // namespace velmoria
