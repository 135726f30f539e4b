/*
 * Rounds a list of corners into an outline of points with normals, and cuts polygons into
 * triangles. RoundCorners works out how much of each side a corner may use, and AppendArc lays the
 * curve within that room. Triangulate cuts off one ear after another, and copes with the points in
 * one place that sharp corners leave.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <numeric>

#include "base/Log.h"

namespace velmoria {
namespace {

constexpr float Tolerance = 1e-4f;

// With y up, (1, 0) gives (0, -1). On a counter-clockwise outline this side is the outside.
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

// Two arcs that use up the side between them meet in one point with one normal, which is kept
// once. If the paints differ both points stay, so that the colour changes sharply.
void Append(Outline& outline, const OutlinePoint& point) {
    const bool repeats = !outline.empty() && outline.back().paint == point.paint &&
                         glm::distance(outline.back().position, point.position) < Tolerance &&
                         glm::distance(outline.back().normal, point.normal) < Tolerance;
    if (!repeats) outline.push_back(point);
}

// `before` and `after` lead to the ends of the room that the corner may use.
void AppendArc(Outline& outline, const OutlineCorner& corner, Vec2 before, Vec2 after, float step) {
    const Vec2 in = -glm::normalize(before);
    const Vec2 out = glm::normalize(after);
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // Going straight on, the slope would be about 0, and the division by it below would fail.
    if (std::abs(turn) < Tolerance)
        return Append(outline, {corner.position, RightOf(in), corner.paint});

    // The arc touches both sides at `cut` from the corner. A left turn of 90 degrees with radius 1
    // has a slope of 1 and a cut of 1; with only 0.25 of room, cut and radius both become 0.25. A
    // radius of 0 leaves the points in place while their normals turn.
    const float slope = std::tan(turn / 2);
    const float cut =
        std::min({corner.radius * std::abs(slope), glm::length(before), glm::length(after)});
    const float radius = cut / slope;  // Negative in a turn to the right.
    const Vec2 center = corner.position - in * cut - RightOf(in) * radius;
    // 90 degrees in steps of 45 make 2 steps and 3 points. Taking off the tolerance keeps a
    // rounding error from adding a third step.
    const int steps = std::max(1, CeilToInt(std::abs(turn) / step - Tolerance));
    for (int i = 0; i <= steps; ++i) {
        const float angle = turn * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 normal = RightOf(in) * std::cos(angle) + in * std::sin(angle);
        Append(outline, {center + normal * radius, normal, corner.paint});
    }
}

bool IsEar(std::span<const Vec2> polygon, std::span<const std::size_t> left,
           const std::array<std::size_t, 3>& ear) {
    const Vec2 a = polygon[ear[0]];
    const Vec2 b = polygon[ear[1]];
    const Vec2 c = polygon[ear[2]];
    // Only a clear turn to the right is refused. Corners without area must pass, as points in one
    // place give many of them.
    if (Cross(b - a, c - b) < -Tolerance * Tolerance) return false;
    return std::ranges::none_of(left, [&](std::size_t index) {
        const Vec2 p = polygon[index];
        const bool isCorner =
            std::min({glm::distance(p, a), glm::distance(p, b), glm::distance(p, c)}) < Tolerance;
        // A point on the new edge from c to a blocks the ear, one on the two existing sides does
        // not.
        return !isCorner && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline RoundCorners(std::span<const OutlineCorner> corners, bool closed, float stepDegrees) {
    const std::size_t count = corners.size();
    if (count < (closed ? 3 : 2)) Fail("An outline has too few corners.");
    const auto isEnd = [&](std::size_t i) { return !closed && (i == 0 || i == count - 1); };
    const auto room = [&](std::size_t from, std::size_t to) {
        const Vec2 way = corners[to].position - corners[from].position;
        if (glm::length(way) < Tolerance) Fail("An outline has two corners in one place.");
        // Two rounded corners share a side by halves, so their arcs can't overlap; an end or a
        // sharp corner leaves all of it to the other.
        return isEnd(to) || corners[to].radius == 0 ? way : way / 2.0f;
    };

    Outline outline;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t previous = (i + count - 1) % count;
        const std::size_t next = (i + 1) % count;
        if (isEnd(i)) {
            const Vec2 way = i == 0 ? room(i, next) : -room(i, previous);
            Append(outline, {corners[i].position, RightOf(glm::normalize(way)), corners[i].paint});
        } else {
            AppendArc(outline, corners[i], room(i, previous), room(i, next), stepDegrees * Deg2Rad);
        }
    }
    return outline;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    std::size_t at = 0;
    for (std::size_t misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::array ear = {left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        // A polygon that crosses itself runs out of ears, and is filled as well as may be.
        if (IsEar(polygon, left, ear) || ++misses > count) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        ++at;
    }
    return triangles;
}

}  // namespace velmoria
