/*
 * Shows a frozen bucket's layer count and melts its ice away once the thaw begins. The bucket's
 * state is polled on each Update, and a changed count or a call to Shake merely stores a start
 * time from which BucketCurves works out the pose. Scales and positions are derived from those
 * read in the constructor, so they do not drift.
 */
#include "puzzle/view/BucketIce.h"

#include <cmath>

#include "base/Random.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldNodes.h"

namespace velmoria {
namespace {

constexpr float ShakeReach = 0.15f;
// Flat, with no height left, but still with a footprint.
constexpr Vec3 Melted{1, 0, 1};

}  // namespace

// Taking the present count as the previous one keeps a new bucket from pulsing on its first
// update.
BucketIce::BucketIce(Node& object, const SandBucket& bucket)
    : iceLabel_(object, "remainLabel"),
      iceModel_(WorldNodes::Field(object, "iceModel")),
      hintNode_(WorldNodes::Field(object, "hintNode")),
      previousIceRemaining_(bucket.IceRemaining) {
    if (Node* label = iceLabel_.GetNode()) iceLabelOriginalScale_ = label->transform.LocalScale();
    if (iceModel_) iceOriginalScale_ = iceModel_->transform.LocalScale();
    if (hintNode_) hintOriginalPosition_ = hintNode_->transform.LocalPosition();
}

void BucketIce::Update(const SandBucket& bucket, WorldEffects& effects) {
    UpdateCounter(bucket);
    WorldNodes::SetActive(iceModel_, bucket.IsFrozen);
    if (iceModel_ && bucket.IsFrozen && bucket.UnlockRemaining > 0) Thaw(bucket, effects);
}

void BucketIce::Shake() {
    const float angle = SharedRandom().Range(0, 2 * Pi);
    // A random direction in the horizontal plane, 0.15 long; HintShake then scales it by between
    // -1 and 1. Another call replaces both direction and start, so the shake begins again.
    hintShakeDirection_ = ShakeReach * Vec3(std::cos(angle), 0, -std::sin(angle));
    hintShakeStarted_ = Time::Now();
}

void BucketIce::UpdateCounter(const SandBucket& bucket) {
    // An UnlockRemaining above 0 means the thaw is running, so the counter disappears before the
    // ice does.
    const bool solid = bucket.IsFrozen && bucket.UnlockRemaining <= 0;
    iceLabel_.Show(std::max(0, bucket.IceRemaining), solid);
    if (bucket.IceRemaining != previousIceRemaining_) iceLabelPulseStarted_ = Time::Now();
    previousIceRemaining_ = bucket.IceRemaining;

    if (Node* label = iceLabel_.GetNode()) {
        const float pulse = BucketCurves::IceLabelPulse(Time::Since(iceLabelPulseStarted_));
        label->transform.SetLocalScale(iceLabelOriginalScale_ * pulse);
    }
    if (hintNode_) {
        const float swing = BucketCurves::HintShake(Time::Since(hintShakeStarted_));
        hintNode_->SetActive(solid);
        hintNode_->transform.SetLocalPosition(hintOriginalPosition_ + hintShakeDirection_ * swing);
    }
}

void BucketIce::Thaw(const SandBucket& bucket, WorldEffects& effects) {
    // The flag is not reset, so the sound plays once in the life of this object.
    if (!unfreezeStarted_) {
        effects.PlaySound(bucket.Type == SandElementType::Box ? "xz" : "ice_cube");
    }
    unfreezeStarted_ = true;
    const float progress = 1 - Clamp01(bucket.UnlockRemaining / SandGameSession::ThawSeconds);
    // InBack first dips below 0, and the unclamped blend turns that into a slight swelling before
    // the ice collapses.
    iceModel_->transform.SetLocalScale(
        LerpUnclamped(iceOriginalScale_, Melted, Eased(Ease::InBack, progress)));
}

}  // namespace velmoria
