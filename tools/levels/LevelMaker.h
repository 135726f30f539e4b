// Makes a level from its picture and its recipe, by trying layouts until one plays as wanted.
// The same picture and recipe always give the same level.
#pragma once

#include "levels/LevelReport.h"

namespace velmoria {

/// Level `number` of a chain of `count`. Throws when no layout meets the recipe.
TriedLevel MakeLevel(const LevelContent& content, const Recipe& recipe, int number, int count);

}  // namespace velmoria
