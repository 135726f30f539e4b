#include "engine/render/RenderTexture.h"

namespace velmoria {

void RenderTexture::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    framebuffer_ = {};
    depth_ = {};
    object_ = {};
}

}  // namespace velmoria
