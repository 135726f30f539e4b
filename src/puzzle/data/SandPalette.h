// The game's 18 sand colours and the 100 shades of each. Every read clamps its colour id.
#pragma once

#include <array>
#include <string_view>

#include "base/Color.h"

namespace velmoria {

class Random;

namespace SandPalette {

inline constexpr int ColorCount = 18;
inline constexpr int ShadeCount = 100;
inline constexpr Color32 Empty{0x53, 0x53, 0x53, 0xFF};  ///< of a cell without a grain

/// By colour id: what the assets of each colour are called.
inline constexpr std::array<std::string_view, ColorCount> Names{
    "white",      "green",    "cyan",         "blue",          "brown",  "purple",
    "powder",     "yellow",   "red",          "emerald_green", "orange", "black",
    "dark_green", "burgundy", "grayish_blue", "light_purple",  "pink",   "teal",
};

using ShadeTable = std::array<std::array<Color32, ShadeCount>, ColorCount>;

const std::array<Color32, ColorCount>& MainColors();
const ShadeTable& OtherColors();

Color32 Get(int color);
Color32 GetBuiltShade(int color, int index);
/// The colour of one grain: the main colour half of the time, otherwise any of its shades.
Color32 RandomShade(int color, Random& random);

/// From the six digits rrggbb.
Color32 Hex(std::string_view text);
Color32 HSVColor(double hue, double saturation, double value);
ShadeTable BuildOtherColors();

}  // namespace SandPalette
}  // namespace velmoria
