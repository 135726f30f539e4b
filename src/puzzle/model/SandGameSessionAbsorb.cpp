// How buckets get their sand: absorbing, draining, the flights, and finishing.
#include <algorithm>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr int DrainGrainsPerTick = 50;  // shared by all draining buckets
// A flight nearer than this is left in place, which keeps the division by distance away from zero.
constexpr float MinFlightDistance = 1e-5f;

// Quantity falls only on arrival, so both tests are needed: a bucket with grains still on their
// way is not finished.
bool IsFull(const SandBucket* bucket) {
    return bucket->Quantity <= 0 && bucket->InFlightSandCount <= 0;
}

// Grains in flight are already spoken for: a bucket missing 30 with 30 on the way takes no more.
bool CanTakeSand(const SandBucket& bucket) {
    return bucket.RealDemand() > 0 && !bucket.IsMoving();
}

float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}

// Somewhere in a small cube above the bucket's mouth.
Vec3 RandomEndOffset(Random& random) {
    const auto spread = [&random] { return random.NextFloat() * 0.5f - 0.25f; };
    return Vec3{spread(), spread() + 1, spread()};
}

}  // namespace

// No flight ever arrives at a bucket that needs no grain, so nothing else would finish it.
void SandGameSession::FinishBucketsNeedingNothing() {
    for (const BucketList* list : {&Selected, &ImmediatelyRemoving}) {
        if (std::ranges::none_of(*list, IsFull)) continue;
        // Works on a copy, as finishing a bucket erases it from the list; the test above saves
        // that copy when nothing is full.
        for (SandBucket* bucket : BucketList(*list)) {
            if (IsFull(bucket) && !bucket->IsMoving()) OnBucketFilled(*bucket);
        }
    }
}

void SandGameSession::TickImmediateRemovals() {
    const int drains = std::max(1, static_cast<int>(ImmediatelyRemoving.size()));
    // Three drains get 16 grains each. Beyond fifty drains each still gets one, so the total may
    // then exceed the limit.
    const int share = std::max(1, DrainGrainsPerTick / drains);
    for (SandBucket* bucket : BucketList(ImmediatelyRemoving)) {
        if (!CanTakeSand(*bucket)) continue;
        const std::vector<SandCell> cells =
            Target.RemoveColorByCount(bucket->ColorId, std::min(share, bucket->RealDemand()));
        if (!cells.empty()) {
            Dispatch(cells, *bucket, Config.PropAbsorbSpeed);
        } else if (bucket->InFlightSandCount <= 0) {
            // The picture has no more of this colour and nothing is on its way, so the rest of the
            // demand is waived; otherwise the bucket would wait for ever.
            bucket->Quantity = 0;
            OnBucketFilled(*bucket);
        }
    }
}

void SandGameSession::CollectAbsorbTasks() {
    const int limit = SaturatingMultiply(Config.MaxAbsorbCount, Target.CheckTimes());
    // Boarding order decides who is served first. The copy is needed because Dispatch can finish a
    // bucket and erase it from Selected.
    for (SandBucket* bucket : BucketList(Selected)) {
        // A bucket retired earlier in this loop has lost its track and is passed over here.
        if (!CanTakeSand(*bucket) || !Belt.IsInRange(*bucket)) continue;
        const std::vector<SandCell> cells = Target.ExtractBottomPixelsByRange(
            bucket->ColorId, std::min(limit, bucket->RealDemand()), BoardColumnOf(*bucket),
            bucket->AbsorbColOverride, bucket->AbsorbRowOverride);
        if (cells.empty()) continue;
        Dispatch(cells, *bucket,
                 bucket->IsThreeInOne ? Config.ThreeAbsorbSpeed : Config.BucketAbsorbSpeed);
    }
}

// Turns removed cells into flights within MaxFlights. With 196 in the air, 10 grains share four
// flights as 3, 3, 2 and 2, starting from the first four cells. The room is measured after the
// event, whose handlers may change Flying.
void SandGameSession::Dispatch(std::span<const SandCell> cells, SandBucket& bucket, float speed) {
    SandDispatched.Raise(bucket, cells, speed);
    const int grains = static_cast<int>(cells.size());
    const int flights = std::min(grains, MaxFlights - static_cast<int>(Flying.size()));
    // With no room the grains arrive at once; false, because they were never added to
    // InFlightSandCount.
    if (flights <= 0) return OnAbsorbArrived(bucket, grains, false);

    const Vec3 destination = WorldPositionOf(bucket);
    for (int i = 0; i < flights; ++i) {
        const Vec3 start = WorldPositionOf(cells[i]);
        const Vec3 endOffset = RandomEndOffset(random);
        Flying.push_back({.Id = ++nextFlightId_,
                          .Bucket = &bucket,
                          .Position = start,
                          .EndOffset = endOffset,
                          .Speed = speed,
                          .InitialDistanceSquared = LengthSquared(destination + endOffset - start),
                          .Quantity = grains / flights + (i < grains % flights ? 1 : 0)});
    }
    // Equals the sum of the new flights' quantities, so their landings bring it back down exactly.
    bucket.InFlightSandCount += grains;
}

void SandGameSession::TickFlights(float dt) {
    // A landing raises events, and their handlers may land other flights: hence the size tests.
    for (std::size_t i = Flying.size(); i-- > 0;) {
        if (i >= Flying.size()) continue;
        FlyingSand& flight = Flying[i];
        // The target is worked out anew each tick, since the bucket may be riding along the belt.
        const Vec3 way = WorldPositionOf(*flight.Bucket) + flight.EndOffset - flight.Position;
        const float distanceSquared = LengthSquared(way);
        const float step = flight.Speed * dt;
        // The distances are squared, so a flight lands once it is about 1.41 times as far away as
        // at its start, for instance after its bucket has wrapped to StartX.
        const bool outrun = distanceSquared > 2 * flight.InitialDistanceSquared;
        if (step * step >= distanceSquared || outrun) {
            Land(i);
        } else if (const float distance = std::sqrt(distanceSquared);
                   distance > MinFlightDistance) {
            flight.Position += way * (step / distance);
        }
    }
}

// Lands the flights of the given buckets at once, wherever they are.
void SandGameSession::FlushFlights(const BucketList& buckets) {
    for (std::size_t i = Flying.size(); i-- > 0;) {
        if (i < Flying.size() && Contains(buckets, Flying[i].Bucket)) Land(i);
    }
}

void SandGameSession::ForceAllFlyingSandToBuckets() {
    // A copy, because landings can take buckets out of both lists.
    BucketList receivers = Selected;
    receivers.insert(receivers.end(), ImmediatelyRemoving.begin(), ImmediatelyRemoving.end());
    FlushFlights(receivers);
}

void SandGameSession::Land(std::size_t flight) {
    // Copied and erased before delivery: handlers may change Flying, which would spoil a reference
    // or land the same flight twice.
    const FlyingSand landed = Flying[flight];
    Flying.erase(Flying.begin() + static_cast<std::ptrdiff_t>(flight));
    OnAbsorbArrived(*landed.Bucket, landed.Quantity, true);
}

// A flight of 3 takes a bucket from 30 missing and 12 in flight to 27 and 9, so its RealDemand
// stays 18. Grains for a retired bucket are dropped.
void SandGameSession::OnAbsorbArrived(SandBucket& bucket, int quantity, bool decreaseFlight) {
    if (bucket.IsRemoved) return;
    if (decreaseFlight) bucket.InFlightSandCount = std::max(0, bucket.InFlightSandCount - quantity);
    bucket.Quantity = std::max(0, bucket.Quantity - quantity);
    if (IsFull(&bucket)) OnBucketFilled(bucket);
}

// Groups are looked up by Type, so a bucket with no entry there finishes alone. In a group, the
// last member to fill up finishes them all.
void SandGameSession::OnBucketFilled(SandBucket& bucket) {
    const auto group = connections.find(bucket.Type);
    if (group == connections.end()) return FinishBucket(bucket);
    // A full member waits on its track for the others.
    if (!std::ranges::all_of(group->second, IsFull)) return;
    // The group is taken out of the map first, since the events raised below may call back in and
    // touch connections.
    const BucketList members = std::move(group->second);
    connections.erase(group);
    for (SandBucket* member : members) FinishBucket(*member);
}

// The bucket is off the belt before BucketFilled is raised, and the guard keeps a repeated call
// from raising it twice. Speed and victory are worked out afterwards, with its slots free.
void SandGameSession::FinishBucket(SandBucket& bucket) {
    if (bucket.IsRemoved) return;
    Retire(bucket);
    BucketFilled.Raise(bucket);
    OnSelectChanged();
}

// The bucket itself stays in buckets_, so pointers held by flights or handlers remain valid.
void SandGameSession::Retire(SandBucket& bucket) {
    std::erase(Selected, &bucket);
    std::erase(ImmediatelyRemoving, &bucket);
    Belt.Release(bucket);
    bucket.IsRemoved = true;
}

}  // namespace velmoria
