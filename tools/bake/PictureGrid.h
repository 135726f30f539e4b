// Turns a level picture's source, a square grid of colour letters, into the pixel map that the game
// reads. docs/content.md lists the letters.
#pragma once

#include <string_view>

#include "base/Json.h"

namespace velmoria {

/// Throws an error that names the line and column of what is wrong with the grid.
Json PixelMapFromGrid(std::string_view grid);

}  // namespace velmoria
