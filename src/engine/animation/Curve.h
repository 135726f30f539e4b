// A value of up to three numbers that changes over time, written as keys:
// [[time, value], [time, value, "OutBack"], ...]. One number stands for all three. The ease shapes
// the way into its key, and "Step" holds the previous value until then.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Json.h"
#include "base/Math.h"
#include "engine/tween/Ease.h"

namespace velmoria {

/// A fault in the description of a clip or a skeleton.
class AnimationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Curve {
public:
    /// Throws an `AnimationError`.
    static Curve Parse(const Json& keys);

    bool Empty() const { return keys_.empty(); }
    float EndTime() const { return Empty() ? 0 : keys_.back().time; }
    /// The first and last keys hold beyond the ends. A curve without keys gives `fallback`.
    Vec3 At(float time, Vec3 fallback = Vec3(0)) const;

private:
    struct Key {
        float time;
        Vec3 value;
        std::optional<Ease> ease;  ///< None for a step.
    };

    std::vector<Key> keys_;
};

}  // namespace velmoria
