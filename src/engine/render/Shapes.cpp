/*
 * Builds the surfaces of turned, extruded and bent parts from outlines. All three shapes lay down
 * rings with equal numbers of vertices and leave it to JoinRings to span quads between
 * neighbouring ones; Extrude then fills its two faces. The normals say which side is outside,
 * while the corners of the quads may run either way.
 */
#include "engine/render/Shapes.h"

namespace velmoria {
namespace {

// Joins rings of `size` vertices, which are all that the surface has so far, one to the next.
void JoinRings(Surface& surface, std::size_t size) {
    for (std::uint32_t i = 0; i + size < surface.vertices.size(); ++i) {
        // The last vertex of a ring joins up with its first: with a size of 4, vertex 3 gives the
        // quad 3, 0, 4, 7.
        const auto next = static_cast<std::uint32_t>(i - i % size + (i + 1) % size);
        const auto step = static_cast<std::uint32_t>(size);
        surface.quads.push_back({i, next, next + step, i + step});
    }
}

void AddVertex(Surface& surface, Vec3 position, Vec3 normal, const Paint& paint) {
    surface.vertices.push_back({position, normal, paint.color, paint.uv});
}

Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// Turns the profile about the y axis, with x as the distance from it. A profile that runs upwards
// has its normals outwards. The ends stay open unless the profile starts and ends at x = 0.
Surface Turn(const Outline& profile, int segments) {
    Surface surface;
    for (const auto& [position, normal, paint] : profile) {
        for (int i = 0; i < segments; ++i) {
            const Vec2 out = OnCircle(i, segments);
            AddVertex(surface, {out.x * position.x, position.y, out.y * position.x},
                      {out.x * normal.x, normal.y, out.y * normal.x}, paint);
        }
    }
    JoinRings(surface, segments);
    return surface;
}

Surface Extrude(const Outline& outline, float depth, float bevel, float stepDegrees) {
    // The edge in cross-section: how far outside the outline, and where along z.
    const float half = depth / 2;
    // The outer two corners only lead in and out, so that the middle ones turn by 90 degrees.
    // These share the side between them, which limits the bevel to half the depth: 0.8 at a depth
    // of 1 becomes 0.5.
    const std::array<OutlineCorner, 4> edgeCorners = {
        {{{-depth, -half}}, {{0, -half}, bevel}, {{0, half}, bevel}, {{-depth, half}}}};
    const Outline edge = RoundCorners(edgeCorners, false, stepDegrees);

    Surface surface;
    // Leaves out the first and last point, which lie far inside the outline.
    for (const OutlinePoint& ring : std::span(edge).subspan(1, edge.size() - 2)) {
        for (const auto& [position, normal, paint] : outline) {
            AddVertex(surface, {position + normal * ring.position.x, ring.position.y},
                      {normal * ring.normal.x, ring.normal.y}, paint);
        }
    }
    JoinRings(surface, outline.size());

    // The first ring is already drawn in by the bevel, so the face is cut from its positions, not
    // from the outline. The last ring has the same x and y, so the triangles fit both.
    std::vector<Vec2> face;
    for (std::size_t i = 0; i < outline.size(); ++i)
        face.emplace_back(surface.vertices[i].position);
    for (const auto& [a, b, c] : Triangulate(face)) {
        for (const std::size_t first : {std::size_t{0}, surface.vertices.size() - outline.size()}) {
            const auto index = [&](std::size_t i) { return static_cast<std::uint32_t>(first + i); };
            // A triangle is a quad whose last corner is doubled.
            surface.quads.push_back({index(a), index(b), index(c), index(c)});
        }
    }
    return surface;
}

Surface Tube(const Outline& path, float radius, int segments) {
    Surface surface;
    // `lean` runs from -1 at the tip of the first end to 1 at the tip of the last.
    const auto addRing = [&](const OutlinePoint& point, float lean) {
        // Turns the normal back into the direction of the path.
        const Vec2 along(-point.normal.y, point.normal.x);
        for (int i = 0; i < segments; ++i) {
            // A ring at the lean of a round end is a slice of a sphere: full at 0, a single point
            // at -1 and 1.
            const Vec2 around = OnCircle(i, segments) * std::sqrt(1 - lean * lean);
            const Vec3 normal(point.normal * around.x + along * lean, around.y);
            AddVertex(surface, Vec3(point.position, 0) + normal * radius, normal, point.paint);
        }
    };
    // 6 segments give 2 rings for each end, with leans of about 0.71 and 1. The ring at 0 comes
    // from the path itself.
    const int endRings = (segments + 2) / 3;
    const auto leanOf = [&](int ring) { return OnCircle(ring, 4 * endRings).y; };
    for (int ring = -endRings; ring < 0; ++ring) addRing(path.front(), leanOf(ring));
    for (const OutlinePoint& point : path) addRing(point, 0);
    for (int ring = 1; ring <= endRings; ++ring) addRing(path.back(), leanOf(ring));
    JoinRings(surface, segments);
    return surface;
}

}  // namespace velmoria
