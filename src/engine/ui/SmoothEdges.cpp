#include "engine/ui/SmoothEdges.h"

#include <algorithm>
#include <utility>

namespace velmoria {
namespace {

constexpr DrawIndex NoVertex = ~DrawIndex{0};
/// Shorter edges have no direction; the arcs of a corner without radius are made of them.
constexpr float ShortestEdge = 1e-3f;
/// Keeps the fringe of a sharp tip from shooting out: at most 4 times its width.
constexpr float LeastMitre = 0.125f;

/// The outline edge that leaves a vertex.
struct Link {
    DrawIndex to = NoVertex;
    /// Of the edge's triangle; positive when the shape lies to the left of the edge.
    float area = 0;
};

struct Outline {
    std::vector<DrawIndex> corners;
    float area = 0;
};

std::vector<Link> OutlineLinks(const UIMesh& mesh) {
    using Edge = std::pair<DrawIndex, DrawIndex>;
    const auto edgeAt = [&](std::size_t i) {
        return Edge{mesh.indices[i], mesh.indices[i - i % 3 + (i + 1) % 3]};
    };
    std::vector<Edge> edges(mesh.indices.size());
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = edgeAt(i);
    std::ranges::sort(edges);

    std::vector<Link> links(mesh.vertices.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto [from, to] = edgeAt(i);
        if (std::ranges::binary_search(edges, Edge{to, from})) continue;
        const Vec2 origin = mesh.vertices[from].position;
        const Vec2 along = mesh.vertices[to].position - origin;
        const Vec2 across = mesh.vertices[edgeAt(i - i % 3 + (i + 1) % 3).second].position - origin;
        links[from] = {to, Cross(along, across)};
    }
    return links;
}

/// Follows the links from `start` and uses them up. Empty unless they lead back to it.
Outline TakeOutline(std::vector<Link>& links, DrawIndex start) {
    Outline outline;
    DrawIndex at = start;
    while (links[at].to != NoVertex) {
        outline.corners.push_back(at);
        outline.area += links[at].area;
        at = std::exchange(links[at].to, NoVertex);
    }
    return at == start ? outline : Outline{};
}

/// The direction from corner `i` to the nearest corner that lies elsewhere, `step` at a time.
Vec2 Heading(const UIMesh& mesh, const Outline& outline, std::size_t i, std::size_t step) {
    const std::size_t count = outline.corners.size();
    const Vec2 from = mesh.vertices[outline.corners[i]].position;
    for (std::size_t j = (i + step) % count; j != i; j = (j + step) % count) {
        const Vec2 delta = mesh.vertices[outline.corners[j]].position - from;
        if (const float length = glm::length(delta); length > ShortestEdge) return delta / length;
    }
    return {0, 0};
}

/// The move of corner `i` that carries both its edges one unit outwards.
Vec2 Mitre(const UIMesh& mesh, const Outline& outline, std::size_t i) {
    const Vec2 in = -Heading(mesh, outline, i, outline.corners.size() - 1);
    const Vec2 out = Heading(mesh, outline, i, 1);
    const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), LeastMitre);
    return Vec2(along.y, -along.x) * (outline.area < 0 ? -1.0f : 1.0f);
}

void AddFringe(const UIMesh& mesh, const Outline& outline, float width, UIMesh& smooth) {
    const auto firstOuter = static_cast<DrawIndex>(smooth.vertices.size());
    const auto count = static_cast<DrawIndex>(outline.corners.size());
    for (DrawIndex i = 0; i < count; ++i) {
        const DrawIndex inner = outline.corners[i];
        const Vec2 offset = Mitre(mesh, outline, i) * (width / 2);
        smooth.vertices[inner].position -= offset;

        DrawVertex outer = mesh.vertices[inner];
        outer.position += offset;
        outer.color.a = 0;
        smooth.vertices.push_back(outer);

        const DrawIndex next = (i + 1) % count;
        smooth.AddTriangle(inner, firstOuter + i, firstOuter + next);
        smooth.AddTriangle(inner, firstOuter + next, outline.corners[next]);
    }
}

}  // namespace

UIMesh SmoothEdges(const UIMesh& mesh, float width) {
    UIMesh smooth{.vertices = mesh.vertices};
    std::vector<Link> links = OutlineLinks(mesh);
    const auto isClear = [&](DrawIndex index) { return mesh.vertices[index].color.a == 0; };
    // A shape's fringe is drawn with the shape, so that later shapes cover it.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span triangle = std::span(mesh.indices).subspan(i, 3);
        smooth.AddTriangle(triangle[0], triangle[1], triangle[2]);
        for (const DrawIndex corner : triangle) {
            const Outline outline = TakeOutline(links, corner);
            if (!std::ranges::all_of(outline.corners, isClear)) {
                AddFringe(mesh, outline, width, smooth);
            }
        }
    }
    return smooth;
}

}  // namespace velmoria
