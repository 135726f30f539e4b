// Sending buckets from the board to the belt.
#include <algorithm>
#include <functional>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {

// Slot cost, board and interaction are checked for every kind here; the three helpers add their
// own conditions on tracks and position.
bool SandGameSession::Select(SandBucket* bucket) {
    if (!bucket || !AcceptsInput() || UsedSlots() + bucket->SlotCost() > UnlockedSlots ||
        !IsOnBoard(*bucket) || !bucket->CanInteract()) {
        return false;
    }
    const bool boarded = bucket->IsConnection() ? SelectConnection(*bucket)
                         : bucket->IsHuge()     ? SelectHuge(*bucket)
                                                : SelectSingle(*bucket);
    if (boarded) Changed.Raise();
    return boarded;
}

bool SandGameSession::SelectSingle(SandBucket& bucket) {
    SandTrack* track = Belt.FindFreeTrack();
    if (track) SelectToTrack(bucket, *track);
    return track != nullptr;
}

// Expects a free track. The key is taken while the bucket is still on the board.
void SandGameSession::SelectToTrack(SandBucket& bucket, SandTrack& track) {
    TakeKey(bucket);
    Belt.Occupy(track, bucket);
    LeaveBoardForBelt(bucket);
    AnnounceBoarding(bucket);
    OnSelectChanged();
}

bool SandGameSession::SelectHuge(SandBucket& huge) {
    if (!HugeFootprintReady(huge) || Belt.FreeTrackCount() < huge.SlotCost()) return false;
    // May shift buckets on the belt, so it comes after the checks. OccupyPair uses exactly two
    // tracks, which the slot cost of a huge bucket has to match.
    const TrackList tracks = AllocateConsecutiveTracks(huge.SlotCost());
    if (tracks.empty()) return false;
    Belt.OccupyPair(*tracks[0], *tracks[1], huge);
    LeaveBoardForBelt(huge);
    AnnounceBoarding(huge);
    OnSelectChanged();
    return true;
}

bool SandGameSession::SelectConnection(const SandBucket& clicked) {
    const BucketList plan = GetConnectionPlan(clicked.Type);
    const int count = static_cast<int>(plan.size());
    if (plan.empty() || Belt.FreeTrackCount() < count) return false;
    const TrackList tracks = AllocateConsecutiveTracks(count);
    if (tracks.empty()) return false;

    selectingGroup = true;
    BucketList deepestFirst = connections.at(clicked.Type);
    // Removing the deepest first keeps the members in front of it in their rows. From the front,
    // each removal would make the remaining ones in that column slide up first.
    std::ranges::stable_sort(deepestFirst, std::greater{}, &SandBucket::Row);
    for (SandBucket* member : deepestFirst) LeaveBoardForBelt(*member);
    for (int i = 0; i < count; ++i) {
        // Tracks are given out in plan order, not in the order of removal.
        Belt.Occupy(*tracks[i], *plan[i]);
        AnnounceBoarding(*plan[i]);
    }
    selectingGroup = false;
    OnSelectChanged();
    return true;
}

SandGameSession::BucketList SandGameSession::GetConnectionPlan(int groupNumber) const {
    const auto group = connections.find(groupNumber);
    if (group == connections.end() || group->second.size() < 2) return {};
    BucketList plan = group->second;
    // A group boards once and whole: not with a member still to come, nor after it has left.
    const auto isMember = [groupNumber](const SandBucket* b) { return b->Type == groupNumber; };
    // The members leave together, so looking for one of them on the board is enough.
    if (AnyPending(isMember) || !IsOnBoard(*plan.front())) return {};

    if (std::ranges::all_of(plan, &SandBucket::CanInteract)) {
        // When every member can be taken by itself, the one in the highest column gets the first
        // track.
        std::ranges::stable_sort(plan, std::greater{}, &SandBucket::Column);
        return plan;
    }
    // Otherwise the group must be a settled stack in one column that starts at the front: rows 0,
    // 1, 2 pass, but 0, 2, 3 do not.
    std::ranges::stable_sort(plan, {}, &SandBucket::Row);
    for (int row = 0; row < std::ssize(plan); ++row) {
        const SandBucket& member = *plan[row];
        if (member.Column != plan[0]->Column || member.Row != row || member.IsMoving()) return {};
    }
    return plan;
}

void SandGameSession::LeaveBoardForBelt(SandBucket& bucket) {
    Selected.push_back(&bucket);
    ApplyTimedAbsorb(bucket);
    // This also draws the next bucket into the column, so the board has already moved on when
    // boarding is announced.
    RemoveEntity(bucket);
}

void SandGameSession::AnnounceBoarding(SandBucket& bucket) {
    bucket.IsOpen = true;
    bucket.MovementRemaining = BoardingSeconds;
    SelectedBucket.Raise(bucket);
}

void SandGameSession::ApplyTimedAbsorb(SandBucket& bucket) const {
    const std::vector<float>& timed = Level->random;
    // Written as a negation so that NaN is refused as well. The values are seconds, rows and
    // optional columns: {5, 3.7, 2} gives 3 rows and 2 columns for 5 seconds.
    if (timed.size() < 2 || !(timed[0] > 0 && timed[1] > 0)) return;
    const float columns = timed.size() > 2 ? std::trunc(timed[2]) : 0;
    if (columns < 0 || !std::isfinite(columns)) return;
    bucket.TimedAbsorbUntil = totalTime + timed[0];
    bucket.AbsorbRowOverride = Truncate(timed[1]);
    bucket.AbsorbColOverride = Truncate(columns);
}

bool SandGameSession::HasLegalSelection() const {
    const int freeTracks = Belt.TotalFreeSlotCount();
    if (freeTracks == 0) return false;

    // Such a bucket cannot be taken yet but may be soon, so it counts as a move still to come.
    const auto isUnsettled = [](const SandBucket* bucket) {
        return bucket->Row == 0 && (bucket->IsMoving() || bucket->UnlockRemaining > 0);
    };
    const auto canBoard = [&](const SandBucket* bucket) {
        if (!bucket->CanInteract()) return false;
        if (bucket->IsConnection()) {
            const BucketList plan = GetConnectionPlan(bucket->Type);
            return !plan.empty() && std::ssize(plan) <= freeTracks;
        }
        return !bucket->IsHuge() || (freeTracks > 1 && HugeFootprintReady(*bucket));
    };
    const BucketList board = BoardBuckets();
    // A key already on its way to a lock needs no test of its own, as that lock's UnlockRemaining
    // is running and isUnsettled sees it.
    return std::ranges::any_of(board, isUnsettled) || std::ranges::any_of(board, canBoard) ||
           KeyIsComingToLock();
}

}  // namespace velmoria
