// Clears parts of the current target and locks the rest: there, nothing passes a depth test.
#pragma once

#include <span>

#include "engine/render/Gpu.h"

namespace velmoria {

class Eraser {
public:
    /// `rectangles` are in the pixels of a target of `size`.
    void Erase(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color);

private:
    GpuGeometry geometry_;
};

}  // namespace velmoria
