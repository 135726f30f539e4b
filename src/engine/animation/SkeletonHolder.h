// A component that shows a skeleton, for callers to whom it is all one whether that is a UI graphic
// or a renderer in the world.
#pragma once

#include "engine/animation/SkeletonPlayer.h"

namespace velmoria {

class SkeletonHolder {
public:
    virtual ~SkeletonHolder() = default;

    SkeletonPlayer& Player() { return player_; }
    const SkeletonPlayer& Player() const { return player_; }

private:
    SkeletonPlayer player_;
};

}  // namespace velmoria
