// A parcel of grains on its way from the picture to a bucket.
#pragma once

#include "base/Math.h"

namespace velmoria {

struct SandBucket;

struct FlyingSand {
    int Id = 0;  ///< names the flight from frame to frame; rises along the session's list
    SandBucket* Bucket = nullptr;
    Vec3 Position{};
    Vec3 EndOffset{};  ///< from the bucket's position
    float Speed = 0;
    float InitialDistanceSquared = 0;
    int Quantity = 0;
};

}  // namespace velmoria
