// The few calls through which everything is drawn. Only this class speaks OpenGL; it needs the
// window's context for as long as it lives, and there is one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawState.h"
#include "engine/render/GpuObject.h"

namespace velmoria {

class RenderTexture;
class Texture;

/// GLSL ES 3.00 sources without their version line, compiled on first use. A program reads its
/// numbers from `uniform vec4 uValues[]` and samples at most one texture.
struct GpuProgram {
    std::string name;
    std::string vertex;
    std::string fragment;

    mutable GpuObject object{};
    mutable int valuesLocation = -1;
};

/// Attributes take the shader's input locations in order, those of the instances last.
struct VertexLayout {
    static constexpr int FourBytes = 0;  ///< In place of a number of floats: a Color32.
    std::span<const int> attributes;
};

/// Indexed triangles on the GPU.
struct GpuGeometry {
    GpuObject vertexArray;
    GpuObject vertices;
    GpuObject indices;
    GpuObject instances;
};

enum class Sampling : std::uint8_t { Nearest, Linear, Mipmapped };

class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// Draws into `target` from now on, or into the window when it is null.
    void SetTarget(RenderTexture* target);
    /// Copies the pixels of `source`, which has been drawn into, to the current target, which
    /// must be of its size.
    void CopyFrom(const RenderTexture& source);
    /// Copies the depth and stencil within `rectangles` (in pixels) of `source`, which has been
    /// drawn into, to the current target, which must be of its size and formats. Exactly, unlike
    /// a program, which reads a depth as a float; but it waits for all drawing handed over.
    void CopyDepthFrom(const RenderTexture& source, std::span<const Rect> rectangles);
    void ClearColor(Color color);
    /// The depth becomes the nearest there is, and the stencil 0.
    void ClearDepthAndStencil();
    /// The stencil becomes 0, and the depth stays.
    void ClearStencil();

    void SetState(const DrawState& state);
    /// False, with an error logged once, when the program does not compile.
    bool SetProgram(const GpuProgram& program, std::span<const Vec4> values = {});
    void SetTexture(const Texture& texture, Sampling sampling);
    /// Brings the GPU's copy of every texture that has one and has changed since up to date.
    /// Called before a frame hands over any drawing: the software renderer makes an upload wait
    /// for all drawing handed over so far whenever an earlier drawing, even a finished one, may
    /// still read the texture.
    void UploadChanged();

    void Upload(GpuGeometry& geometry, VertexLayout layout, std::span<const std::byte> vertices,
                std::span<const std::uint32_t> indices, VertexLayout instanceLayout = {});
    void Draw(const GpuGeometry& geometry, std::size_t firstIndex, std::size_t indexCount);
    void DrawInstances(const GpuGeometry& geometry, std::size_t firstIndex, std::size_t indexCount,
                       std::span<const std::byte> instances, std::size_t instanceCount);

    /// Has the renderer start on what was asked for so far, without waiting for it. A software
    /// renderer does not rasterise before that, and its threads would stand idle meanwhile.
    void HandOver();
    /// Waits until all that was asked for has been drawn.
    void Finish();
    /// The current target's pixels, premultiplied.
    Bitmap ReadPixels();

    /// Draw calls since the last ResetDrawCalls, which the renderer calls as a frame begins.
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }
    static int LiveObjects() { return GpuObject::Live(); }

private:
    void SetTargetStorage(RenderTexture& target);
    void UploadTexels(const Texture& texture);
    void UploadWithMipmaps(const Texture& texture);

    DrawState state_;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    int drawCalls_ = 0;
    /// Mesa's software renderer, which rasterises on threads of its own.
    bool rasterisesOnThreads_ = false;
};

}  // namespace velmoria
