/*
 * Turns a glyph's edges into bytes that hold the distance to the outline. `Of` sizes the field and
 * shifts the edges so that texel centres fall on whole numbers. `Measurements` then gathers two
 * things for each texel, the least squared distance and the edges crossing its row, and `Texels`
 * joins them once all edges are in. The order of the edges does not matter, but their contours
 * must be closed.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmoria {
namespace {

constexpr float Reach = DistanceField::Spread;

// The texels of a row are measured four at a time.
constexpr int Lanes = 4;
using Floats = float __attribute__((vector_size(Lanes * sizeof(float))));
constexpr Floats Zeros{};

// The comparison gives a mask, so each of the four lanes chooses for itself.
Floats Min(Floats a, Floats b) {
    return a < b ? a : b;
}

Floats Max(Floats a, Floats b) {
    return a > b ? a : b;
}

int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

// What is known of each texel while the edges are added. Texel (x, y) lies at the point (x, y).
class Measurements {
public:
    // A group of four may start at the last texel of a row and write three past it; the spare
    // lanes at the row's end take these. Distances start at the square of `Reach`, so texels far
    // from every edge end up at 0 or 255.
    Measurements(int width, int height)
        : width_(width),
          height_(height),
          stride_(width + Lanes),
          squared_(static_cast<std::size_t>(stride_) * height, Reach * Reach),
          crossings_(squared_.size(), 0) {}

    void Add(Vec2 from, Vec2 to) {
        MeasureDistances(from, to);
        CountCrossings(from, to);
    }

    std::vector<std::uint8_t> Texels() const {
        constexpr float Middle = 128;  // half of the range, plus a half to round
        // On the outline this gives 128. At 6 texels it gives 64 outside and 255 - 64 = 191
        // inside; at 12, 0 and 255.
        constexpr float PerTexel = 127.49f / Reach;
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_);
        for (int y = 0, width = width_; y < height_; ++y) {
            const float* squared = squared_.data() + y * stride_;
            const std::int8_t* crossings = crossings_.data() + y * stride_;
            std::uint8_t* row = texels.data() + y * width;
            for (int x = 0; x < width; ++x) {
                row[x] = static_cast<std::uint8_t>(Middle - std::sqrt(squared[x]) * PerTexel);
            }
            for (int x = 0, winding = 0; x < width; ++x) {
                // The running sum covers a crossing's own column and all to its right. With +1 at
                // column 5 and -1 at column 9, texels 5 to 8 are inside. Overlapping contours may
                // sum to 2, which still counts as inside.
                winding += crossings[x];
                if (winding != 0) row[x] = static_cast<std::uint8_t>(255 - row[x]);
            }
        }
        return texels;
    }

private:
    void MeasureDistances(Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        // Scaled so that its dot product with an offset from `from` is the fraction of the way
        // along the edge. The lower bound avoids a division by zero for an edge without length,
        // which is then measured as a point.
        const Vec2 project = along / std::max(glm::dot(along, along), 1e-12f);
        const Vec2 low = glm::min(from, to) - Reach;
        const Vec2 high = glm::max(from, to) + Reach;
        const int left = std::max(Ceil(low.x), 0);
        // The end is exclusive: a texel exactly at `high.x` is at least `Reach` away and already
        // holds that distance.
        const int right = std::min(Ceil(high.x), width_);
        const int top = std::min(Ceil(high.y), height_);
        const Floats firstDx = Floats{0, 1, 2, 3} + (static_cast<float>(left) - from.x);
        for (int y = std::max(Ceil(low.y), 0); y < top; ++y) {
            float* row = squared_.data() + y * stride_;
            const float dy = static_cast<float>(y) - from.y;
            Floats dx = firstDx;
            for (int x = left; x < right; x += Lanes, dx += float{Lanes}) {
                // Held to 0..1, so beyond an end the distance is that to the end point.
                const Floats t = Min(Max(dx * project.x + dy * project.y, Zeros), Zeros + 1);
                const Floats offX = dx - t * along.x;
                const Floats offY = dy - t * along.y;
                Floats nearest;
                // Copied by `memcpy`, as `row + x` need not be aligned for a vector.
                std::memcpy(&nearest, row + x, sizeof nearest);
                nearest = Min(offX * offX + offY * offY, nearest);
                std::memcpy(row + x, &nearest, sizeof nearest);
            }
        }
    }

    // A texel is inside where the edges that cross its row to its left do not cancel out.
    void CountCrossings(Vec2 from, Vec2 to) {
        const int direction = to.y > from.y ? 1 : -1;
        const int top = Ceil(std::max(from.y, to.y));
        // Takes the lower end and leaves out the upper, so a corner on a row counts once: edges
        // from 1 to 3 and 3 to 5 cover rows 1, 2 and 3, 4. A level edge covers none, which keeps
        // the division below from meeting zero.
        for (int y = Ceil(std::min(from.y, to.y)); y < top; ++y) {
            const float t = (static_cast<float>(y) - from.y) / (to.y - from.y);
            // The first texel at or right of the crossing: 4.2 gives column 5. The index is not
            // clamped; the margin that `Of` adds keeps it in the row.
            std::int8_t& count = crossings_[y * stride_ + Ceil(from.x + t * (to.x - from.x))];
            count = static_cast<std::int8_t>(count + direction);
        }
    }

    int width_;
    int height_;
    int stride_;
    std::vector<float> squared_;
    std::vector<std::int8_t> crossings_;
};

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline) {
    if (outline.empty()) return {};
    Vec2 low = outline.front().from;
    Vec2 high = low;
    for (const OutlineEdge& edge : outline) {
        low = glm::min(low, glm::min(edge.from, edge.to));
        high = glm::max(high, glm::max(edge.from, edge.to));
    }

    DistanceField field;
    // An outline from 0.4 to 7.2 gives left -12 and width 8 + 12 + 12 = 32.
    field.left = static_cast<int>(std::floor(low.x)) - Spread;
    field.bottom = static_cast<int>(std::floor(low.y)) - Spread;
    field.width = Ceil(high.x) + Spread - field.left;
    field.height = Ceil(high.y) + Spread - field.bottom;

    // The centre of the first texel, half a texel in from the corner.
    const Vec2 firstTexel = Vec2(field.left, field.bottom) + 0.5f;
    Measurements measurements(field.width, field.height);
    for (const OutlineEdge& edge : outline) {
        measurements.Add(edge.from - firstTexel, edge.to - firstTexel);
    }
    field.texels = measurements.Texels();
    return field;
}

}  // namespace velmoria
