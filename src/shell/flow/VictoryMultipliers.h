// What a video multiplies the coins of a victory by, as the fields of the bar from left to right.
#pragma once

#include <array>

namespace velmoria {

inline constexpr std::array VictoryMultipliers{2, 3, 5, 3, 2};

}  // namespace velmoria
