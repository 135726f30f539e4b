/*
 * Shows, folds and staggers the wings of a bucket. Update acts when the wish for wings changes:
 * Spread opens them at once, while folding runs on a clock. wingRetractStart_ holds a value just
 * while they fold.
 */
#include "puzzle/view/BucketWings.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "puzzle/model/SandBucket.h"

namespace velmoria {
namespace {

/// Neighbouring columns hold their wings at different depths, so that the tips do not cross.
constexpr float Stagger = 0.122f;
constexpr float RetractSeconds = 0.25f;

// The row still counts on the track: a bucket that boards from row 2 keeps its wings until it
// stops moving, one from row 0 has none.
bool WantsWings(const SandBucket& bucket) {
    if (bucket.IsImmediateRemoval || bucket.Row <= 0) return false;
    return !bucket.Track || bucket.IsMoving();
}

}  // namespace

BucketWings::BucketWings(Node& wings, const SandBucket& bucket)
    : wings_(wings),
      wingAnimation_(wings.Get<Animation>()),
      wingScale_(wings.transform.LocalScale()),
      wingPosition_(wings.transform.LocalPosition()),
      wingsVisible_(bucket.Row > 0) {
    wings.SetActive(wingsVisible_);
    if (wingsVisible_) Spread();
}

void BucketWings::Update(const SandBucket& bucket) {
    const float stagger = bucket.Column % 2 == 0 ? -Stagger : Stagger;
    wings_->transform.SetLocalPosition(wingPosition_ + Vec3(0, 0, stagger));

    if (const bool wanted = WantsWings(bucket); wanted != wingsVisible_) {
        wingsVisible_ = wanted;
        if (wanted) {
            Spread();
        } else {
            wingRetractStart_ = Time::Now();
            if (wingAnimation_) wingAnimation_->Stop();
        }
    }
    if (!wingRetractStart_) return;

    const float progress = Time::Since(*wingRetractStart_) / RetractSeconds;
    if (progress < 1) {
        // InBack is negative at first, so the wings swell a little before they shrink.
        wings_->transform.SetLocalScale(wingScale_ * (1 - Eased(Ease::InBack, progress)));
        return;
    }
    wingRetractStart_.reset();
    wings_->SetActive(false);
    // Restored once hidden, so the shrinking is not seen to jump back.
    wings_->transform.SetLocalScale(wingScale_);
}

// Also breaks off a folding under way, which would otherwise go on to hide the wings.
void BucketWings::Spread() {
    wingRetractStart_.reset();
    wings_->transform.SetLocalScale(wingScale_);
    wings_->SetActive(true);
    if (wingAnimation_) wingAnimation_->Play("fly");
}

}  // namespace velmoria
