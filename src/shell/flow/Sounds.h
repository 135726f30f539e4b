// The screens' sounds, by their path below `PortConfig::Raw`. Silent without an audio manager.
#pragma once

#include <string_view>

namespace velmoria {

void PlaySound(std::string_view path);
/// Loops, and replaces the music that plays.
void PlayMusic(std::string_view path);

}  // namespace velmoria
