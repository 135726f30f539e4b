// The ice or the crate around a frozen bucket, with the count of layers still to break.
#pragma once

#include "base/Math.h"
#include "puzzle/view/BucketCurves.h"
#include "puzzle/view/NumberLabel.h"

namespace velmoria {

class WorldEffects;
struct SandBucket;

class BucketIce {
public:
    BucketIce(Node& object, const SandBucket& bucket);

    void Update(const SandBucket& bucket, WorldEffects& effects);
    /// Shakes the counter, to say why a tap was refused.
    void Shake();

private:
    void UpdateCounter(const SandBucket& bucket);
    void Thaw(const SandBucket& bucket, WorldEffects& effects);

    NumberLabel iceLabel_;
    Ref<Node> iceModel_;
    Ref<Node> hintNode_;
    Vec3 iceOriginalScale_{1};
    Vec3 iceLabelOriginalScale_{1};
    Vec3 hintOriginalPosition_{0};

    int previousIceRemaining_;
    bool unfreezeStarted_ = false;
    double iceLabelPulseStarted_ = BucketCurves::LongAgo;
    double hintShakeStarted_ = BucketCurves::LongAgo;
    Vec3 hintShakeDirection_{0};
};

}  // namespace velmoria
