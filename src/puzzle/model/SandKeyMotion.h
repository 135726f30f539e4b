// A key on its way from its bucket to the key inventory, and from there into a lock.
// A bucket carries one key at most, so Source names the motion from frame to frame.
#pragma once

#include "base/Math.h"

namespace velmoria {

struct SandBucket;

enum class SandKeyStage { ToInventory = 1, Held = 2, ToLock = 3 };

struct SandKeyMotion {
    static constexpr float ToInventorySeconds = 1.5f;
    static constexpr float ToLockSeconds = 0.9f;
    static constexpr float SecondsBeforeTurn = 0.7f;  ///< of the flight to the lock

    float Progress() const { return Duration > 0 ? Clamp01(1 - Remaining / Duration) : 1; }

    SandBucket* Source = nullptr;
    SandBucket* TargetLock = nullptr;
    SandKeyStage Stage = SandKeyStage::ToInventory;
    float Remaining = ToInventorySeconds;
    float Duration = ToInventorySeconds;
};

}  // namespace velmoria
