// Where a thing is drawn, and a hash of all that decides how it looks there.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

#include "base/Math.h"

namespace velmoria {

/// A box in a target's pixels. A new one is empty.
struct PixelBounds {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Include(const PixelBounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const PixelBounds& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
};

struct Footprint {
    PixelBounds bounds;
    std::size_t look = 0;

    /// For values without padding.
    template <class... Values>
    void Mix(const Values&... values) {
        (MixBytes(std::as_bytes(std::span(&values, 1))), ...);
    }
    void MixBytes(std::span<const std::byte> bytes) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        look = look * 31 + std::hash<std::string_view>()(text);
    }
};

}  // namespace velmoria
