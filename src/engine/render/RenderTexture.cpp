/*
 * Drops all that belongs to the old size on a resize, and stores the used area as fractions of the
 * texture.
 */
#include "engine/render/RenderTexture.h"

namespace velmoria {

void RenderTexture::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    framebuffer_ = {};
    depth_ = {};
    object_ = {};
    used_ = {};
    damage_.Forget();
    still_.Forget();
}

void RenderTexture::SetUsedPixels(const PixelBounds& pixels) {
    // In a width of 200, pixels 50 to 300 become 0.25 to 1.
    const Vec2 size(width_, height_);
    used_ = Rect::FromCorners(glm::max(pixels.min / size, 0.0f), glm::min(pixels.max / size, 1.0f));
}

}  // namespace velmoria
