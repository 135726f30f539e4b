// Aiming a prop: which prop it is, and where its possible targets are drawn.
#pragma once

#include <cstdint>

namespace velmoria {

enum class PropAim : std::uint8_t { None, Remove, Magnet };

/// The layer that only the highlight camera draws, above the veil that dims everything else.
inline constexpr int HighlightLayer = 31;

constexpr int LayerFor(bool highlighted) {
    return highlighted ? HighlightLayer : 0;
}

}  // namespace velmoria
