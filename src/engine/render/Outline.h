// The flat curves from which meshes are turned, extruded and bent.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace velmoria {

/// A surface's own colour, or, with an alpha of 255, the texture's at `uv`.
struct Paint {
    Color32 color{};
    Vec2 uv{};

    bool operator==(const Paint&) const = default;
};

struct OutlineCorner {
    Vec2 position{};
    /// Shrinks to what the neighbouring corners leave room for.
    float radius = 0;
    Paint paint{};
};

struct OutlinePoint {
    Vec2 position{};
    /// Points to the right of the way the outline runs.
    Vec2 normal{};
    Paint paint{};
};

using Outline = std::vector<OutlinePoint>;

/// The curve through `corners`, each rounded in steps of at most `stepDegrees`. A sharp corner
/// gives several points in one place, so that normals never jump.
Outline RoundCorners(std::span<const OutlineCorner> corners, bool closed, float stepDegrees);

/// Triangles that fill a polygon whose points run counter-clockwise.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace velmoria
