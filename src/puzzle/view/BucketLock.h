// The padlock that stands in for a locked bucket until a key opens it.
#pragma once

#include "base/Ref.h"

namespace velmoria {

class Animation;
class Node;
class WorldEffects;
struct SandBucket;

class BucketLock {
public:
    BucketLock(Node& object, const SandBucket& bucket);

    void Update(const SandBucket& bucket, WorldEffects& effects);
    /// How long it takes to open once the key is in.
    float OpeningSeconds() const;

private:
    Ref<Node> lockModel_;
    Ref<Animation> lockAnim_;
    bool unlockSoundPlayed_ = false;
};

}  // namespace velmoria
