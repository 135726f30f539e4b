// What happens to buckets over time: their moves, thawing ice, and keys that open locks.
#include <algorithm>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

// Runs a timer down; true in the step in which it runs out.
bool RunDown(float& remaining, float dt) {
    // A timer already at zero reports nothing, so its end is seen just once.
    if (remaining <= 0) return false;
    remaining = std::max(0.0f, remaining - dt);
    return remaining == 0;
}

SandBucket* FrontLockAwaitingKey(const SandGameSession::BucketList& column) {
    // The front entry can be a placeholder, hence the null test.
    return !column.empty() && column.front() && column.front()->AwaitsKey() ? column.front()
                                                                            : nullptr;
}

}  // namespace

void SandGameSession::TickBucketAnimations(float dt) {
    for (SandBucket* bucket : AllBuckets()) {
        RunDown(bucket->MovementRemaining, dt);
        // Thawing and opening a lock share this timer, so its end clears both states.
        if (RunDown(bucket->UnlockRemaining, dt)) {
            bucket->IsUnlocked = true;
            bucket->IsFrozen = false;
            // A bucket further back opens later, when ArriveInRow brings it to row 0.
            if (bucket->Row == 0) bucket->IsOpen = true;
        }
        if (bucket->TimedAbsorbUntil > 0 && bucket->TimedAbsorbUntil <= totalTime) {
            bucket->TimedAbsorbUntil = 0;
            bucket->AbsorbRowOverride = 0;
            bucket->AbsorbColOverride = 0;
        }
    }
}

void SandGameSession::OnBoardEntityRemoved() {
    for (SandBucket* bucket : BoardBuckets()) {
        if (!bucket->IsFrozen || bucket->UnlockRemaining > 0) continue;
        // Ice of 2 goes to 1 with the first removal and to 0 with the second, which starts the
        // thaw. From then on the running timer keeps it from being counted again.
        if (--bucket->IceRemaining <= 0) bucket->UnlockRemaining = ThawSeconds;
    }
}

void SandGameSession::TakeKey(SandBucket& bucket) {
    if (!bucket.HasKey) return;
    // Cleared so that the key can be taken only once.
    bucket.HasKey = false;
    KeyMotions.push_back({.Source = &bucket});
}

void SandGameSession::TickKeys(float dt) {
    // Runs backwards because finished keys are erased on the way. A held key has no time left, so
    // RunDown passes over it until CheckUnlockLocks sends it off.
    for (auto i = std::ssize(KeyMotions) - 1; i >= 0; --i) {
        SandKeyMotion& key = KeyMotions[i];
        if (!RunDown(key.Remaining, dt)) continue;
        if (key.Stage == SandKeyStage::ToInventory) {
            key.Stage = SandKeyStage::Held;
            ++KeyCount;
        } else {
            KeyMotions.erase(KeyMotions.begin() + i);
        }
    }
}

void SandGameSession::CheckUnlockLocks() {
    for (const BucketList& column : Columns) {
        // Searched anew for each column, since a key sent to one lock is no longer held and cannot
        // serve the next.
        const auto key = std::ranges::find(KeyMotions, SandKeyStage::Held, &SandKeyMotion::Stage);
        if (key == KeyMotions.end()) return;
        SandBucket* lock = FrontLockAwaitingKey(column);
        if (!lock || lock->IsMoving()) continue;
        key->TargetLock = lock;
        key->Stage = SandKeyStage::ToLock;
        key->Remaining = key->Duration = SandKeyMotion::ToLockSeconds;
        // The key leaves the count when it sets off, not when it arrives.
        --KeyCount;
        const float opening =
            GetLockAnimationDuration ? GetLockAnimationDuration(*lock) : DefaultLockSeconds;
        // The lock's timer starts now and includes the wait before the key turns, so nothing has
        // to happen when the key lands.
        lock->UnlockRemaining = opening + SandKeyMotion::SecondsBeforeTurn;
    }
}

bool SandGameSession::KeyIsComingToLock() const {
    // Held keys are not counted, only those still flying to the inventory.
    return std::ranges::count(KeyMotions, SandKeyStage::ToInventory, &SandKeyMotion::Stage) > 0 &&
           std::ranges::any_of(Columns, FrontLockAwaitingKey);
}

}  // namespace velmoria
