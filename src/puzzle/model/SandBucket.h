// One bucket: plain data with a few derived properties. The session owns it and makes every change.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace velmoria {

struct SandLevelConfig;
struct SandTrack;

/// Plain numbers, since a bucket's type may also name its connection group or its huge bucket.
namespace SandElementType {
inline constexpr int Default = 0;
inline constexpr int Lock = 1;
inline constexpr int QuestionMark = 2;
inline constexpr int Ice = 3;
inline constexpr int Box = 4;
inline constexpr int Fly = 5;
inline constexpr int Key = 501;

inline constexpr int FirstConnection = 101;
inline constexpr int LastConnection = 199;
inline constexpr int FirstHuge = 601;
inline constexpr int LastHuge = 699;
}  // namespace SandElementType

struct SandBucket {
    /// Reads a cell of the layout, "colour_count[_type[_extra...]]"; none for fewer than two
    /// pieces. Throws std::out_of_range when its grains do not fit 32 bits.
    static std::optional<SandBucket> Parse(std::string_view text, const SandLevelConfig& level);

    /// Grains still to be sent toward it.
    int RealDemand() const { return Quantity - InFlightSandCount; }
    bool IsConnection() const {
        return Type >= SandElementType::FirstConnection && Type <= SandElementType::LastConnection;
    }
    bool IsHuge() const {
        return Type >= SandElementType::FirstHuge && Type <= SandElementType::LastHuge;
    }
    /// It stands and rides by itself, so it may be shuffled and merged.
    bool IsSingle() const { return !IsConnection() && !IsHuge(); }
    bool IsFly() const { return Type == SandElementType::Fly; }
    bool IsLocked() const { return Type == SandElementType::Lock && !IsUnlocked; }
    bool AwaitsKey() const { return IsLocked() && UnlockRemaining <= 0; }
    bool IsMoving() const { return MovementRemaining > 0; }
    int SlotCost() const { return IsHuge() ? 2 : 1; }
    bool CanInteract() const;
    float FillingProgress() const;
    /// Its place along the belt; a huge bucket's is between its two tracks.
    float X() const;

    int Id = 0;
    int Type = SandElementType::Default;
    int ColorId = 0;
    int InitialQuantity = 0;
    int ConfiguredQuantity = 0;
    int Quantity = 0;  ///< grains still missing; one counts as delivered when its flight arrives
    int Column = 0;
    int Row = 0;  ///< 0 is the front row; both are -1 for a bucket made by a merge
    std::vector<int> Other;
    bool IsFrozen = false;
    int IceRemaining = 0;
    bool IsUnlocked = false;
    bool IsRevealed = false;
    bool IsThreeInOne = false;
    bool IsRemoved = false;           ///< finished and gone
    bool IsImmediateRemoval = false;  ///< draining its colour from anywhere in the picture
    bool HasImmediateWorldPosition = false;
    Vec3 ImmediateWorldPosition{};
    bool IsOpen = false;
    int OpenAnimationVersion = 0;  ///< goes up when the lid should open anew
    bool HasKey = false;
    int InFlightSandCount = 0;
    float MovementRemaining = 0;  ///< while it moves it cannot be tapped, absorb or merge
    float UnlockRemaining = 0;    ///< of its thaw or of its lock opening
    float TimedAbsorbUntil = 0;
    int AbsorbRowOverride = 0;
    int AbsorbColOverride = 0;
    SandTrack* Track = nullptr;
    SandTrack* SecondTrack = nullptr;  ///< of a huge bucket
    float HalfTrackGap = 0;
};

}  // namespace velmoria
