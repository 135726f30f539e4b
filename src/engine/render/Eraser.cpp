#include "engine/render/Eraser.h"

#include <array>
#include <vector>

#include "base/PerRun.h"

namespace velmoria {
namespace {

constexpr std::array Attributes = {2};

constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.9999, 1.0); })";

constexpr const char* FragmentSource = R"(
uniform vec4 uValues[1];
out vec4 result;
void main() { result = vec4(uValues[0].rgb, 1.0) * uValues[0].a; })";

// One for all, so that what the software renderer compiles for one serves every eraser.
struct EraserProgram {
    GpuProgram program{"eraser", VertexSource, FragmentSource};
};

}  // namespace

void Eraser::Erase(Gpu& gpu, Vec2 size, std::span<const Rect> rectangles, Color color) {
    std::vector<Vec2> corners;
    std::vector<std::uint32_t> indices;
    for (const Rect& rectangle : rectangles) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            corners.push_back(glm::min(rectangle.PointAt(corner), size) / size * 2.0f - 1.0f);
        }
    }
    gpu.ClearDepthAndStencil();
    const GpuProgram& program = PerRun<EraserProgram>().program;
    if (!gpu.SetProgram(program, std::array{Vec4(color.r, color.g, color.b, color.a)})) return;
    gpu.SetState({.depth = DrawState::Depth::Replace});
    gpu.Upload(geometry_, {Attributes}, std::as_bytes(std::span(corners)), indices);
    gpu.Draw(geometry_, 0, indices.size());
}

}  // namespace velmoria
