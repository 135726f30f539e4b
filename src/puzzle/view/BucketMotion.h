// The way of a bucket's object from one resting place to the next. It keeps only where and when a
// move began, and works the position out anew every frame.
#pragma once

#include <limits>

#include "base/Math.h"

namespace velmoria {

struct SandBucket;
struct SandTrack;

class BucketMotion {
public:
    /// Begins a move from `position` when the bucket has been given another place, and says so.
    bool Follow(const SandBucket& bucket, Vec3 position);
    /// Of the current move, from 0 to 1.
    float Progress() const;
    Vec3 Position(Vec3 target) const;

private:
    struct Place {
        int row = std::numeric_limits<int>::min();
        int column = std::numeric_limits<int>::min();
        const SandTrack* track = nullptr;
        bool immediate = false;

        bool operator==(const Place&) const = default;
    };

    Place place_;
    Vec3 start_{0};
    double moveStart_ = 0;
    float moveDuration_ = 1;
    float trackStartX_ = 0;
    float jumpHeight_ = 0;
    bool isTrackSlide_ = false;
};

}  // namespace velmoria
