// All the levels' pictures on one sheet, ten to a row, with the hard ones framed in red.
#pragma once

#include <span>

#include "engine/render/Bitmap.h"
#include "levels/LevelContent.h"

namespace velmoria {

Bitmap DrawContactSheet(std::span<const PlayableLevel> levels);

}  // namespace velmoria
