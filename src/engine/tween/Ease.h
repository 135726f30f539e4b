// The curves by which a tween spreads its progress over its time.
#pragma once

#include <optional>
#include <string_view>

namespace velmoria {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    InBack,
    OutBack,
};

/// The progress at time `t` in 0..1: exactly 0 and 1 at the ends, beyond them where a "back" ease
/// overshoots.
float Eased(Ease ease, float t);

/// The ease of that name, written as in the enumeration.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace velmoria
