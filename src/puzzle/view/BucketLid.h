// A bucket's lid and the sand that rises inside it: the two clips of its body.
#pragma once

#include "base/Ref.h"

namespace velmoria {

class Animation;
struct SandBucket;

class BucketLid {
public:
    /// Closes the lid.
    explicit BucketLid(Animation& animation);

    void Update(const SandBucket& bucket);
    Animation& Player() const { return *animation_; }

private:
    void Turn(const SandBucket& bucket);
    void Fill(const SandBucket& bucket);

    Ref<Animation> animation_;
    int openAnimationVersion_ = 0;
    bool wasOpen_ = false;
    bool immediateTurnPrepared_ = false;
    bool fillingEnabled_ = false;
    float fill_ = 0;
};

}  // namespace velmoria
