#include "engine/render/GpuWarmUp.h"

#include "engine/render/Texture.h"

namespace velmoria {

// Mipmaps are made by drawing, with code of its own for sides that are powers of two and for
// sides that are not. The first of each took 90 to 150 ms, in the frame in which a level or a
// popup first showed a picture drawn smaller than it is.
GpuWarmUp::GpuWarmUp() {
    for (const int side : {8, 6}) {
        Add([side](Gpu& gpu) {
            Texture picture(side, side, TextureFilter::Smooth);
            picture.SetPixels(std::vector<Color32>(static_cast<std::size_t>(side) * side));
            // What was compiled stays with the renderer when the picture goes.
            gpu.SetTexture(picture, Sampling::Mipmapped);
        });
    }
}

void GpuWarmUp::Step(Gpu& gpu) {
    if (!IsDone()) pieces_[next_++](gpu);
}

}  // namespace velmoria
