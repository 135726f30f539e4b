// The remove and magnet props, the slot unlock and the revive.
#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr Vec3 HoverOffset{0, 1, 0};

}  // namespace

bool SandGameSession::CanUseRemove() const {
    return AcceptsInput() && !IsEmpty();
}

bool SandGameSession::CanUseMagnet() const {
    return AcceptsInput() && !Selected.empty();
}

// The row does not matter, so a bucket behind the front one can be removed too.
bool SandGameSession::IsRemoveTarget(const SandBucket& bucket) const {
    return !bucket.IsConnection() && !bucket.IsFrozen && !bucket.IsLocked() && IsOnBoard(bucket);
}

bool SandGameSession::IsMagnetTarget(const SandBucket& bucket) const {
    return !bucket.IsConnection() && Contains(Selected, &bucket);
}

bool SandGameSession::UseRemove(SandBucket* bucket) {
    if (!bucket || !CanUseRemove() || !IsRemoveTarget(*bucket)) return false;
    // Nothing has changed before this point, so a refused call has no effect. The key is taken
    // next, so that it does not vanish with the bucket.
    ForceAllFlyingSandToBuckets();
    TakeKey(*bucket);
    StartDraining(*bucket);
    RemoveEntity(*bucket);
    // The bucket may come from a back row, where it was still closed and hidden.
    bucket->IsOpen = true;
    bucket->IsRevealed = true;
    OnSelectChanged();
    Changed.Raise();
    return true;
}

bool SandGameSession::UseMagnet(SandBucket* bucket) {
    if (!bucket || !CanUseMagnet() || !IsMagnetTarget(*bucket)) return false;
    ForceAllFlyingSandToBuckets();
    // The grains that just landed may have been the last it needed.
    if (!bucket->IsRemoved) {
        LiftOffBelt(*bucket);
        OnSelectChanged();
    }
    Changed.Raise();
    return true;
}

void SandGameSession::StartDraining(SandBucket& bucket) {
    ImmediatelyRemoving.push_back(&bucket);
    bucket.IsImmediateRemoval = true;
    bucket.MovementRemaining = SlideSeconds;
}

void SandGameSession::LiftOffBelt(SandBucket& bucket) {
    // Measured while the bucket still rides the belt, before Release takes it off.
    bucket.ImmediateWorldPosition = WorldPositionOf(bucket) + HoverOffset;
    bucket.HasImmediateWorldPosition = true;
    Belt.Release(bucket);
    // Changes Selected, so a caller must not be looping over it.
    std::erase(Selected, &bucket);
    StartDraining(bucket);
}

bool SandGameSession::UnlockSlot() {
    if (!Level || UnlockedSlots >= Level->max) return false;
    // Compares the old count: with 5 slots and 5 tracks a sixth track is added, but with 6 tracks
    // the slot uses the one already there.
    if (UnlockedSlots++ >= std::ssize(Belt.Tracks)) Belt.AddTrack();
    Belt.SetSpeedState(BeltSpeedState::Normal);
    OnSelectChanged();
    Changed.Raise();
    return true;
}

void SandGameSession::Revive() {
    if (!Level) return;
    SetState(SandGameState::InGame);
    if (!UnlockSlot()) {
        // When the level allows no further slot, the whole belt is drained instead. The loop runs
        // over a copy because LiftOffBelt erases from Selected.
        for (SandBucket* bucket : BucketList(Selected)) LiftOffBelt(*bucket);
    }
    OnSelectChanged();
    Changed.Raise();
}

}  // namespace velmoria
