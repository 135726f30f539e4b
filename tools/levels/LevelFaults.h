// What can be known to be wrong with a level whatever the order of taps.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/LevelContent.h"

namespace velmoria {

/// The level's grains by colour, top-up included.
std::map<int, int> GrainsByColor(const PlayableLevel& level);

/// Empty when the buckets add up to the sand, no order of taps leads into a dead end, and, in a
/// tutorial level, none loses or stalls.
std::vector<std::string> FindFaults(const PlayableLevel& level);

}  // namespace velmoria
