/*
 * Measures how far each vertex faces the viewer, then walks the sides of the inked quads and joins
 * the points where that value changes sign. Trace must fill facing_ and lastCrossing_ before it
 * calls Crossing, which reads both.
 */
#include "engine/render/Contour.h"

#include <limits>

namespace velmoria {
namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
// A face seen exactly edge-on counts as turned away, whatever rounding makes of it.
constexpr float EdgeOn = 1e-3f;

}  // namespace

void Contour::Trace(const Mesh& mesh, Vec3 toViewer) {
    if (mesh_ == &mesh && glm::distance(toViewer, toViewer_) < 1e-4f) return;
    mesh_ = &mesh;
    toViewer_ = toViewer;
    points_.clear();
    lines_.clear();
    facing_.clear();
    for (const MeshVertex& vertex : mesh.Vertices()) {
        facing_.push_back(glm::dot(vertex.normal, toViewer) - EdgeOn);
    }
    lastCrossing_.assign(facing_.size(), {None, None});

    for (const MeshQuad& quad : mesh.InkedQuads()) {
        std::uint32_t start = None;
        for (std::size_t side = 0; side < quad.size(); ++side) {
            const std::uint32_t a = quad[side];
            const std::uint32_t b = quad[(side + 1) % quad.size()];
            if ((facing_[a] > 0) == (facing_[b] > 0)) continue;
            // The facing end goes first, so two quads that share a side ask for the same pair and
            // can share one point.
            const std::uint32_t point = facing_[a] > 0 ? Crossing(a, b) : Crossing(b, a);
            if (start != None) lines_.push_back({start, point});
            // Sign changes around a closed quad come in even numbers, so two make one line, four
            // make two, and no start is left over.
            start = start == None ? point : None;
        }
    }
}

std::uint32_t Contour::Crossing(std::uint32_t front, std::uint32_t back) {
    auto& [lastBack, lastPoint] = lastCrossing_[front];
    if (lastBack == back) return lastPoint;

    // The front is above zero and the back is not, so the divisor is positive: 0.3 and -0.1 give t
    // = 0.75.
    const float t = facing_[front] / (facing_[front] - facing_[back]);
    MeshVertex point = mesh_->Vertices()[front];
    point.position = Lerp(point.position, mesh_->Vertices()[back].position, t);
    point.normal = Lerp(point.normal, mesh_->Vertices()[back].normal, t);
    lastBack = back;
    lastPoint = static_cast<std::uint32_t>(points_.size());
    points_.push_back(point);
    return lastPoint;
}

}  // namespace velmoria
