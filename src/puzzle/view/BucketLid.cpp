#include "puzzle/view/BucketLid.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "puzzle/model/SandBucket.h"

namespace velmoria {
namespace {

constexpr std::string_view TurnClip = "turn";
constexpr std::string_view FillingClip = "filling";

/// A bucket that slides to the front row opens this long before it arrives.
constexpr float OpenLeadSeconds = 0.15f;
/// The frame of the opening at which the lid of a draining bucket stands.
constexpr float DrainFrame = 25;
/// How fast the shown sand follows the real amount, per second, and how near counts as there.
constexpr float FillRate = 12;
constexpr float FillTolerance = 0.001f;

}  // namespace

BucketLid::BucketLid(Animation& animation) : animation_(animation) {
    animation.Sample(TurnClip, 0);
}

void BucketLid::Update(const SandBucket& bucket) {
    Turn(bucket);
    Fill(bucket);
}

void BucketLid::Turn(const SandBucket& bucket) {
    if (bucket.OpenAnimationVersion != openAnimationVersion_) {
        openAnimationVersion_ = bucket.OpenAnimationVersion;
        if (!bucket.IsFrozen) animation_->Play(TurnClip);
    }

    const bool due = !bucket.IsOpen || bucket.Track || bucket.MovementRemaining <= OpenLeadSeconds;
    if (bucket.IsOpen != wasOpen_ && due) {
        wasOpen_ = bucket.IsOpen;
        if (bucket.IsOpen) {
            animation_->Play(TurnClip);
        } else {
            animation_->Sample(TurnClip, 0);
        }
    }

    if (!bucket.IsImmediateRemoval || immediateTurnPrepared_) return;
    immediateTurnPrepared_ = true;
    // This is its opening: a second one would snap the lid shut again first.
    wasOpen_ = bucket.IsOpen;
    if (const AnimationClip* clip = animation_->Clip(TurnClip)) {
        const float seconds = DrainFrame / std::max(1.0f, clip->frameRate);
        animation_->Sample(TurnClip, seconds / std::max(0.001f, clip->length));
    }
}

void BucketLid::Fill(const SandBucket& bucket) {
    if ((bucket.Track || bucket.IsImmediateRemoval) && !bucket.IsMoving()) fillingEnabled_ = true;
    if (!fillingEnabled_) return;

    const float target = bucket.FillingProgress();
    fill_ = Lerp(fill_, target, 1 - std::exp(-FillRate * Time::Delta()));
    if (std::abs(target - fill_) < FillTolerance) fill_ = target;
    if (!animation_->IsPlaying(TurnClip)) animation_->Sample(FillingClip, fill_);
}

}  // namespace velmoria
