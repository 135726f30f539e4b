// A glyph as the distance from each texel to its outline, which stays sharp at any size: half on
// the outline, full at `Spread` texels inside it and zero as far outside.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Math.h"

namespace velmoria {

/// A straight piece of a glyph's closed contours, in texels with y up.
struct OutlineEdge {
    Vec2 from{};
    Vec2 to{};
};

struct DistanceField {
    static constexpr int Spread = 12;

    /// Measures to the edges themselves, so curves keep none of a bitmap's steps. An edge touches
    /// only the texels within `Spread` of it, which keeps the cost linear in the outline's length.
    static DistanceField Of(std::span<const OutlineEdge> outline);

    /// The field's bottom left corner in the outline's coordinates.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Bottom row first.
    std::vector<std::uint8_t> texels;
};

}  // namespace velmoria
