/*
 * Draws quads over rectangles of the current target, either to paint one colour and open the depth
 * there, or to copy colour from another picture. Erase first sets the whole depth to 0, which
 * locks everything, then has Clear write a far depth within the rectangles. Clear and Restore each
 * set a program and a state, then leave all rectangles to one draw call in Cover.
 */
#include "engine/render/Eraser.h"

#include <array>
#include <vector>

#include "base/PerRun.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {
namespace {

constexpr std::array Attributes = {2};

// With GL's default depth range, 0.9999 is stored as 0.99995, just short of the far end at 1, so
// what is drawn there later passes GL_LEQUAL.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.9999, 1.0); })";

constexpr const char* FragmentSource = R"(
uniform vec4 uValues[1];
out vec4 result;
void main() { result = vec4(uValues[0].rgb, 1.0) * uValues[0].a; })";

constexpr const char* CopyColorSource = R"(
uniform sampler2D picture;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); })";

// One of each for all, so that what the software renderer compiles for one serves every eraser.
struct EraserPrograms {
    GpuProgram cover{"eraser", VertexSource, FragmentSource};
    GpuProgram copyColor{"copy colour", VertexSource, CopyColorSource};
};

}  // namespace

void Eraser::Erase(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color) {
    EraserPrograms& programs = PerRun<EraserPrograms>();
    // Linked with the first, so that a frame that first restores makes no objects.
    if (!linked_) linked_ = gpu.SetProgram(programs.copyColor);
    // Has to come before Clear: it covers the whole target and would lock the rectangles again.
    gpu.ClearDepthAndStencil();
    Clear(gpu, size, rectangles, color);
}

void Eraser::Clear(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color) {
    const std::array values{Vec4(color.r, color.g, color.b, color.a)};
    if (!gpu.SetProgram(PerRun<EraserPrograms>().cover, values)) return;
    gpu.SetState({.depth = DrawState::Depth::Replace});
    Cover(gpu, size, rectangles);
}

void Eraser::Restore(Gpu& gpu, const RenderTexture& from, std::span<const Rect> rectangles) {
    if (!gpu.SetProgram(PerRun<EraserPrograms>().copyColor)) return;
    // Without blending the copied pixels replace the old ones, alpha included, and the depth
    // stays.
    gpu.SetState({});
    gpu.SetTexture(from, Sampling::Nearest);
    Cover(gpu, Vec2(from.Width(), from.Height()), rectangles);
}

void Eraser::Cover(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles) {
    if (rectangles.empty()) return;
    std::vector<Vec2> corners;
    std::vector<std::uint32_t> indices;
    for (const Rect& rectangle : rectangles) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // From pixels to clip space: in a target of 200 by 100, (50, 100) becomes (-0.5, 1).
            // Corners beyond the size are pulled back to it.
            corners.push_back(glm::min(rectangle.PointAt(corner), size) / size * 2.0f - 1.0f);
        }
    }
    gpu.Upload(geometry_, {Attributes}, std::as_bytes(std::span(corners)), indices);
    gpu.Draw(geometry_, 0, indices.size());
}

}  // namespace velmoria
