#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "engine/render/Newcomers.h"

namespace velmoria {
namespace {

// Fewer would cost more calls than the triangles they leave out.
constexpr std::size_t PartTriangles = 64;

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<MeshQuad> quads, std::size_t inkedQuads)
    : vertices_(std::move(vertices)), quads_(std::move(quads)), inkedQuads_(inkedQuads) {
    Newcomers<Mesh>::Add(*this);
    if (!vertices_.empty()) min_ = max_ = vertices_[0].position;
    for (const MeshVertex& vertex : vertices_) {
        usesTexture_ |= vertex.color.a > 0;
        min_ = glm::min(min_, vertex.position);
        max_ = glm::max(max_, vertex.position);
    }
    // Poles and sharp edges give triangles without area, which cost time and draw nothing.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = vertices_.at(a).position;
        const Vec3 area =
            glm::cross(vertices_.at(b).position - corner, vertices_.at(c).position - corner);
        if (glm::length(area) > 1e-8f) indices_.insert(indices_.end(), {a, b, c});
    };
    for (const auto& [a, b, c, d] : quads_) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }
    for (std::size_t first = 0; first < indices_.size(); first += 3 * PartTriangles) {
        const std::size_t count = std::min(3 * PartTriangles, indices_.size() - first);
        Vec3 low = vertices_[indices_[first]].position;
        Vec3 high = low;
        for (std::size_t i = first; i < first + count; ++i) {
            low = glm::min(low, vertices_[indices_[i]].position);
            high = glm::max(high, vertices_[indices_[i]].position);
        }
        parts_.push_back({first, count, (low + high) * 0.5f, (high - low) * 0.5f});
    }
}

}  // namespace velmoria
