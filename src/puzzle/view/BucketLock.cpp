/*
 * Shows a lock on its bucket and plays its opening in step with the bucket's UnlockRemaining,
 * which counts down to 0. The clip is sampled from that value rather than left to run, so the
 * model's timer alone sets the pace.
 */
#include "puzzle/view/BucketLock.h"

#include "engine/animation/Animation.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldNodes.h"

namespace velmoria {
namespace {

constexpr std::string_view UnlockClip = "unlock";

}  // namespace

BucketLock::BucketLock(Node& object, const SandBucket& bucket)
    : lockModel_(WorldNodes::FirstValid(
          {WorldNodes::Field(object, "lockAnim"), WorldNodes::Field(object, "lockModel")})),
      lockAnim_(WorldNodes::FieldComponent<Animation>(object, "lockAnim")) {
    // Other bucket types may carry the same node, but their lock does not idle.
    if (lockAnim_ && bucket.Type == SandElementType::Lock) lockAnim_->Play("idle");
}

void BucketLock::Update(const SandBucket& bucket, WorldEffects& effects) {
    WorldNodes::SetActive(lockModel_, !bucket.IsUnlocked);
    if (bucket.Type != SandElementType::Lock || bucket.UnlockRemaining <= 0) return;

    // The time before the opening belongs to the key's flight.
    const float length = OpeningSeconds();
    // Past this test length is above 0, so the division below is sound. With a clip of 1 second,
    // 1.5 remaining shows nothing yet and 0.25 samples the clip at 0.75.
    if (bucket.UnlockRemaining > length) return;
    if (!unlockSoundPlayed_) effects.PlaySound("unlock");
    unlockSoundPlayed_ = true;
    if (lockAnim_) lockAnim_->Sample(UnlockClip, 1 - bucket.UnlockRemaining / length);
}

float BucketLock::OpeningSeconds() const {
    const AnimationClip* clip = lockAnim_ ? lockAnim_->Clip(UnlockClip) : nullptr;
    // Without a clip the default length still times the sound.
    return clip ? clip->length : SandGameSession::DefaultLockSeconds;
}

}  // namespace velmoria
