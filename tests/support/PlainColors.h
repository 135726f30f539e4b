// The colours that pixel tests paint with.
#pragma once

#include "base/Color.h"

namespace velmoria {

inline constexpr Color32 Black{0, 0, 0, 255};
inline constexpr Color32 White{255, 255, 255, 255};
inline constexpr Color32 Red{255, 0, 0, 255};
inline constexpr Color32 Green{0, 255, 0, 255};
inline constexpr Color32 Blue{0, 0, 255, 255};

}  // namespace velmoria
