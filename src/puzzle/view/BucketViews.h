// The objects of all buckets: made for new ones, dropped with those that are gone, and seen off
// when theirs is full.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "puzzle/view/BucketView.h"

namespace velmoria {

class BucketViews {
public:
    BucketViews(const WorldStage& stage, WorldEffects& effects)
        : stage_(stage), effects_(effects) {}

    void Synchronize(std::span<SandBucket* const> live);
    void UpdateRetiring(float dt);

    /// Null for a bucket without an object.
    BucketView* Find(const SandBucket& bucket);
    const BucketView* Find(const SandBucket& bucket) const;
    /// Where its object is, or where it would be.
    Vec3 PositionOf(const SandBucket& bucket) const;

    void OnBucketFilled(const SandBucket& bucket);
    void OnThreeMerged(const SandBucket& first, const SandBucket& second, const SandBucket& third);
    void OnRefreshStarted();

    /// The bucket that hops to invite the first tap, if any.
    const SandBucket* promptedBucket = nullptr;

private:
    struct RemovalAnimation {
        Instance object;
        Vec3 start{0};
        float time = 0;
    };

    void Create(SandBucket& bucket);
    /// Puts the outer two of a merge that has just joined onto the middle one.
    void CompleteGather();
    std::optional<Vec3> MergePoint(const SandBucket& bucket) const;

    const WorldStage& stage_;
    WorldEffects& effects_;
    std::map<int, BucketView> buckets_;  ///< by the bucket's id
    std::vector<RemovalAnimation> retiring_;
};

}  // namespace velmoria
