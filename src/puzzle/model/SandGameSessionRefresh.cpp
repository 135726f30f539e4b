// The refresh prop: the board's colours flicker, then its buckets change places.
#include <algorithm>
#include <functional>
#include <utility>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr float RefreshSeconds = 0.65f;
// All lie below RefreshSeconds, as a later time might not be reached before the refresh ends.
constexpr float FlickerTimes[] = {0.05f, 0.1f, 0.2f, 0.3f, 0.5f};

bool IsInFront(const SandBucket* bucket) {
    return bucket->Row == 0;
}

// The one bucket that matches; null when none or several do.
template <class Predicate>
SandBucket* Sole(const SandGameSession::BucketList& buckets, Predicate matches) {
    return std::ranges::count_if(buckets, matches) == 1 ? *std::ranges::find_if(buckets, matches)
                                                        : nullptr;
}

}  // namespace

bool SandGameSession::CanUseRefresh() const {
    return AcceptsInput() && BoardBuckets().size() >= 2;
}

bool SandGameSession::UseRefresh() {
    if (!CanUseRefresh()) return false;
    // Checked before anything changes, so without a colour to favour the call fails and leaves the
    // session as it was.
    const int most = Target.GetMostColorInBottomRows();
    if (most < 0) return false;

    ForceAllFlyingSandToBuckets();
    refreshCandidates = BoardBuckets();
    // Only single buckets take part, as SwapPositions exchanges exactly one entry for another.
    std::erase_if(refreshCandidates, std::not_fn(&SandBucket::IsSingle));
    refreshDesiredColor = most;
    RefreshAnimationTime = 0;
    refreshRemaining = RefreshSeconds;
    DrawDisplayColors();
    RefreshStarted.Raise();
    Changed.Raise();
    return true;
}

// The flicker is only for show: ColorId stays as it is, and once the map is cleared the real
// colours return.
int SandGameSession::GetDisplayedColor(const SandBucket& bucket) const {
    const auto shown = refreshDisplayColors.find(&bucket);
    return shown != refreshDisplayColors.end() ? shown->second : bucket.ColorId;
}

void SandGameSession::DrawDisplayColors() {
    const int colors = static_cast<int>(usedColorIds.size());
    for (const SandBucket* bucket : refreshCandidates) {
        refreshDisplayColors[bucket] = usedColorIds[random.Next(colors)];
    }
}

// Call only during a refresh, since a further call after the end would shuffle the board again.
void SandGameSession::TickRefresh(float dt) {
    const float before = std::exchange(RefreshAnimationTime, RefreshAnimationTime + dt);
    refreshRemaining = std::max(0.0f, refreshRemaining - dt);
    for (const float time : FlickerTimes) {
        // The step is open at its start and closed at its end, so no time is hit twice. A step
        // from 0.04 to 0.14 passes 0.05 and 0.1 and draws twice.
        if (before < time && time <= RefreshAnimationTime) DrawDisplayColors();
    }
    if (!IsRefreshing()) FinishRefresh();
}

void SandGameSession::FinishRefresh() {
    refreshDisplayColors.clear();
    // Each bucket trades places with one at the same or a lower index, possibly itself. The list
    // keeps its order; only the board positions change.
    for (int i = static_cast<int>(refreshCandidates.size()) - 1; i > 0; --i) {
        SwapPositions(*refreshCandidates[i], *refreshCandidates[random.Next(i + 1)]);
    }
    BringDesiredColorToFront();
    // Comes after the colour swap, which could itself put the lock in front of the key. The key
    // therefore has the last word, even if the desired colour leaves the front row again.
    PutKeyBeforeLock();
    for (SandBucket* bucket : refreshCandidates) {
        if (IsInFront(bucket)) ++bucket->OpenAnimationVersion;
    }
    CheckUnlockLocks();
    Changed.Raise();
}

void SandGameSession::BringDesiredColorToFront() {
    const auto isDesired = [this](const SandBucket* b) {
        return b->ColorId == refreshDesiredColor;
    };
    const auto isServed = [&](const SandBucket* b) { return IsInFront(b) && isDesired(b); };
    if (std::ranges::any_of(refreshCandidates, isServed)) return;
    const auto front = std::ranges::find_if(refreshCandidates, IsInFront);
    // Takes the first match in list order, and does nothing if no candidate has the colour or
    // stands in front.
    const auto desired = std::ranges::find_if(refreshCandidates, isDesired);
    if (front != refreshCandidates.end() && desired != refreshCandidates.end()) {
        SwapPositions(**desired, **front);
    }
}

// A lock in front of the only key would block its column for good.
void SandGameSession::PutKeyBeforeLock() {
    SandBucket* key = Sole(refreshCandidates, &SandBucket::HasKey);
    SandBucket* lock = Sole(refreshCandidates, &SandBucket::AwaitsKey);
    // A lower row is nearer the front: with the lock in row 1 and the key in row 3, they trade
    // rows.
    if (key && lock && key->Column == lock->Column && lock->Row < key->Row) {
        SwapPositions(*key, *lock);
    }
}

void SandGameSession::SwapPositions(SandBucket& a, SandBucket& b) {
    if (&a == &b) return;
    // Must come first, because Column and Row are the indices used to find both entries.
    std::swap(Columns[a.Column][a.Row], Columns[b.Column][b.Row]);
    std::swap(a.Column, b.Column);
    std::swap(a.Row, b.Row);
    for (SandBucket* bucket : {&a, &b}) {
        bucket->MovementRemaining = SlideSeconds;
        // A bucket sent to the back closes, but one that has been revealed stays so.
        bucket->IsOpen = IsInFront(bucket) && !bucket->IsFrozen && bucket->IsUnlocked;
        if (IsInFront(bucket)) bucket->IsRevealed = true;
    }
}

}  // namespace velmoria
