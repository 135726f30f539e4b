// The one place that wires the layers together.
#pragma once

namespace velmoria {

inline constexpr const char* GameTitle = "Velmoria";
inline constexpr const char* GameIconAddress = "Assets/Addressables/BeachUI/app-icon.png";

/// Starts the game in a fresh engine: its next frame shows the boot scene. Throws when that scene
/// cannot be loaded, since nothing could be shown without it.
void StartGame();

}  // namespace velmoria
