// Readies parts of the current target to be drawn again, and locks the rest: there, nothing
// passes a depth test.
#pragma once

#include <span>

#include "engine/render/Gpu.h"

namespace velmoria {

class Eraser {
public:
    /// Clears `rectangles`, in the pixels of a target of `size`.
    void Erase(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color);
    /// Clears `rectangles` as Erase does, but locks nothing: the rest keeps its depth too.
    void Clear(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color);
    /// Copies the colour within `rectangles` from `from`, which has been drawn into and is of
    /// the target's size. Their depth is for Gpu::CopyDepthFrom to copy, into a target that is
    /// locked elsewhere.
    void Restore(Gpu& gpu, const RenderTexture& from, std::span<const Rect> rectangles);

private:
    void Cover(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles);

    GpuGeometry geometry_;
    bool linked_ = false;
};

}  // namespace velmoria
