// Cuts a level's sand into buckets, in the order in which the sand comes down the picture.
#pragma once

#include <vector>

#include "base/Random.h"
#include "levels/LevelContent.h"

namespace velmoria {

struct PlannedBucket {
    int color = 0;
    int pixels = 0;
    int turn = 0;  // its place in the order
    int type = 0;
    int layers = 0;  // of ice or planks
};

std::vector<PlannedBucket> FindBucketOrder(const PlayableLevel& level, const Recipe& recipe,
                                           Random& random);

}  // namespace velmoria
