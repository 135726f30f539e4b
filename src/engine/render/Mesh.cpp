#include "engine/render/Mesh.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/Newcomers.h"

namespace velmoria {
namespace {

// Fewer would cost more calls than the triangles they leave out.
constexpr std::size_t PartTriangles = 64;
constexpr std::size_t MostParts = 64;
// Smaller meshes keep the order of their quads, and so their parts are bands around them.
constexpr std::size_t SortedTriangles = 1024;

struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::uint32_t order;
    Vec3 center;
};

// Splits `triangles` in halves across their longest side until each is small enough to be a
// part, and hands on each part. Within a part, triangles keep their order.
void SplitByPlace(std::span<Triangle> triangles, std::size_t partSize, const auto& receive) {
    if (triangles.size() <= partSize) {
        std::ranges::sort(triangles, {}, &Triangle::order);
        return receive(triangles);
    }
    Vec3 low = triangles[0].center;
    Vec3 high = low;
    for (const Triangle& triangle : triangles) {
        low = glm::min(low, triangle.center);
        high = glm::max(high, triangle.center);
    }
    const Vec3 size = high - low;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const auto middle = triangles.begin() + static_cast<std::ptrdiff_t>(triangles.size() / 2);
    std::ranges::nth_element(triangles, middle, {},
                             [&](const Triangle& triangle) { return triangle.center[axis]; });
    SplitByPlace(triangles.first(triangles.size() / 2), partSize, receive);
    SplitByPlace(triangles.subspan(triangles.size() / 2), partSize, receive);
}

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
    std::vector<Triangle> triangles;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = vertices_.at(a).position;
        const Vec3 area =
            glm::cross(vertices_.at(b).position - corner, vertices_.at(c).position - corner);
        if (glm::length(area) <= 1e-8f) return;
        const Vec3 center = (corner + vertices_[b].position + vertices_[c].position) / 3.0f;
        triangles.push_back({{a, b, c}, static_cast<std::uint32_t>(triangles.size()), center});
    };
    for (const auto& [a, b, c, d] : quads_) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }

    const auto addPart = [&](std::span<const Triangle> part) {
        Vec3 low = vertices_[part[0].corners[0]].position;
        Vec3 high = low;
        const std::size_t first = indices_.size();
        for (const Triangle& triangle : part) {
            for (const std::uint32_t corner : triangle.corners) {
                low = glm::min(low, vertices_[corner].position);
                high = glm::max(high, vertices_[corner].position);
                indices_.push_back(corner);
            }
        }
        parts_.push_back(
            {first, indices_.size() - first, (low + high) * 0.5f, (high - low) * 0.5f});
    };
    if (triangles.size() >= SortedTriangles) {
        const std::size_t partSize =
            std::max(PartTriangles, triangles.size() / (MostParts / 2) + 1);
        SplitByPlace(std::span(triangles), partSize, addPart);
    } else {
        const std::size_t partSize = std::max(PartTriangles, triangles.size() / MostParts + 1);
        for (std::size_t first = 0; first < triangles.size(); first += partSize) {
            addPart(
                std::span(triangles).subspan(first, std::min(partSize, triangles.size() - first)));
        }
    }
}

}  // namespace velmoria
