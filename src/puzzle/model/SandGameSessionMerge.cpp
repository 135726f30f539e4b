// Three buckets of one colour on the belt become one.
#include <algorithm>
#include <utility>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr std::size_t MergeSize = 3;
constexpr float GatherSeconds = 0.3f;
constexpr float SettleSeconds = 0.15f;

bool CanMerge(const SandBucket* bucket) {
    return !bucket->IsMoving() && bucket->RealDemand() > 0 && bucket->IsSingle();
}

}  // namespace

// Starts at most one merge and expects mergingBuckets to be empty. TickMerge calls it again after
// each merge, which is how further triples get their turn.
void SandGameSession::MergeAvailableTriples() {
    for (const SandBucket* first : Selected) {
        const auto joins = [first](const SandBucket* other) {
            return other->ColorId == first->ColorId && CanMerge(other);
        };
        // The count includes the first bucket itself, so two partners are enough.
        if (!CanMerge(first) || std::cmp_less(std::ranges::count_if(Selected, joins), MergeSize)) {
            continue;
        }
        std::ranges::copy_if(Selected, std::back_inserter(mergingBuckets), joins);
        // If five match, the three that were selected earliest are kept.
        mergingBuckets.resize(MergeSize);
        // Puts the middle bucket at index 1, whose colour and track JoinMergingBuckets hands to
        // the new one.
        std::ranges::stable_sort(mergingBuckets, {}, &SandBucket::X);
        FlushFlights(mergingBuckets);
        mergeStage = MergeStage::Gathering;
        mergeRemaining = GatherSeconds;
        return;
    }
}

// Needs a merge under way, since the settling part reads mergedBucket. Each call ends at most one
// stage, and time left over is dropped.
void SandGameSession::TickMerge(float dt) {
    mergeRemaining -= dt;
    if (mergeRemaining > 0) return;
    if (mergeStage == MergeStage::Gathering) {
        JoinMergingBuckets();
        mergeStage = MergeStage::Settling;
        mergeRemaining = SettleSeconds;
        return;
    }
    mergedBucket->MovementRemaining = 0;
    // Raised before the cleanup, as it reads the pointers that are cleared next.
    ThreeMerged.Raise(*mergingBuckets[0], *mergingBuckets[1], *mergingBuckets[2], *mergedBucket);
    mergingBuckets.clear();
    mergedBucket = nullptr;
    mergeStage = MergeStage::None;
    MergeAvailableTriples();
}

void SandGameSession::JoinMergingBuckets() {
    const SandBucket& middle = *mergingBuckets[1];
    // Read before the loop retires the bucket that holds it.
    SandTrack& track = *middle.Track;
    int missing = 0;
    for (SandBucket* bucket : mergingBuckets) {
        missing = SaturatingAdd(missing, bucket->Quantity);
        Retire(*bucket);
    }
    mergedBucket = &Adopt({.ColorId = middle.ColorId,
                           .InitialQuantity = missing,
                           .Quantity = missing,
                           .Column = -1,
                           .Row = -1,
                           .IsUnlocked = true,
                           .IsRevealed = true,
                           .IsThreeInOne = true,
                           .IsOpen = true,
                           .MovementRemaining = SettleSeconds});
    Selected.push_back(mergedBucket);
    Belt.Occupy(track, *mergedBucket);
    OnSelectChanged();
}

float SandGameSession::MergeAnimationProgress() const {
    // With 0.1 of the 0.3 seconds left this gives about 0.67.
    return mergeStage == MergeStage::Gathering ? Clamp01(1 - mergeRemaining / GatherSeconds) : 1;
}

}  // namespace velmoria
