/*
 * Keeps a view for each live bucket, found by id, and plays out the objects of buckets that are
 * full. Synchronize drops, creates and updates views in that order. A filled bucket leaves the map
 * at once and its object moves to retiring_, where UpdateRetiring lifts and scales it until it is
 * gone.
 */
#include "puzzle/view/BucketViews.h"

#include <algorithm>
#include <array>

#include "engine/host/Host.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

std::string_view RandomConfetti() {
    constexpr std::array Animations{"caidai", "caidai2", "caidai3"};
    return Animations[SharedRandom().Next(Animations.size())];
}

}  // namespace

// A finished gather is closed before the erasing, while the outer views may still exist. Creating
// and updating are separate passes, so that a bucket can ask for the position of another one whose
// view is just as new.
void BucketViews::Synchronize(std::span<SandBucket* const> live) {
    CompleteGather();
    std::erase_if(buckets_, [live](const auto& entry) {
        return std::ranges::find(live, entry.first, &SandBucket::Id) == live.end();
    });
    for (SandBucket* bucket : live) {
        // If the object could not be made, the bucket has no view and this tries again on the next
        // call.
        if (!Find(*bucket)) Create(*bucket);
    }
    for (const SandBucket* bucket : live) {
        if (BucketView* view = Find(*bucket)) {
            view->UpdateBucket({bucket == promptedBucket, MergePoint(*bucket)});
        }
    }
}

void BucketViews::UpdateRetiring(float dt) {
    for (RemovalAnimation& removal : retiring_) {
        if (!removal.object) continue;
        removal.time += dt;
        const BucketCurves::Bounce vanish = BucketCurves::Vanish(removal.time);
        const Vec3 position = removal.start + Vec3(0, vanish.lift, 0);
        removal.object->transform.SetPosition(position);
        removal.object->transform.SetLocalScale(vanish.scale);
        if (removal.time < BucketCurves::VanishSeconds) continue;
        effects_.PlayUiVfx("vfx/hideVfx", position, RandomConfetti());
        // An empty object marks the entry as done; erasing waits until the loop has ended.
        removal.object = {};
    }
    std::erase_if(retiring_, [](const RemovalAnimation& removal) { return !removal.object; });
}

BucketView* BucketViews::Find(const SandBucket& bucket) {
    const auto found = buckets_.find(bucket.Id);
    return found == buckets_.end() ? nullptr : &found->second;
}

const BucketView* BucketViews::Find(const SandBucket& bucket) const {
    const auto found = buckets_.find(bucket.Id);
    return found == buckets_.end() ? nullptr : &found->second;
}

Vec3 BucketViews::PositionOf(const SandBucket& bucket) const {
    const BucketView* view = Find(bucket);
    return view ? view->GetObject().transform.Position() : stage_.BucketTarget(bucket);
}

// The position must be read before Retire, which takes the object out of the view. A bucket
// without a view goes without a vanishing act.
void BucketViews::OnBucketFilled(const SandBucket& bucket) {
    BucketView* view = Find(bucket);
    if (!view) return;
    const Vec3 start = PositionOf(bucket);
    retiring_.push_back({std::move(*view).Retire(), start});
    buckets_.erase(bucket.Id);
}

// The three sources go without the vanishing animation.
void BucketViews::OnThreeMerged(const SandBucket& first, const SandBucket& second,
                                const SandBucket& third) {
    for (const SandBucket* source : {&first, &second, &third}) buckets_.erase(source->Id);
}

void BucketViews::OnRefreshStarted() {
    for (const SandBucket* bucket : stage_.session.BoardBuckets()) {
        BucketView* view = Find(*bucket);
        if (view && bucket->IsSingle()) view->StartRefreshPulse();
    }
}

void BucketViews::Create(SandBucket& bucket) {
    Instance object = stage_.assets.Make(BucketView::PrefabName(bucket), *stage_.entityRoot);
    // The view keeps a reference to the bucket, which must stay at its address as long as the view
    // lives.
    if (object) buckets_.try_emplace(bucket.Id, bucket, std::move(object), stage_, effects_);
}

void BucketViews::CompleteGather() {
    // The rules drop the three on the tick that completes their gather, so no frame would show
    // the outer two arriving. Their objects are destroyed only once this frame is drawn: it can.
    const std::span<SandBucket* const> merging = stage_.session.MergingBuckets();
    if (merging.empty() || stage_.session.MergeAnimationProgress() < 1) return;
    const Vec3 middle = PositionOf(*merging[1]);
    for (const SandBucket* outer : {merging.front(), merging.back()}) {
        if (BucketView* view = Find(*outer)) view->GetObject().transform.SetPosition(middle);
    }
}

// Gives a point to the outer two alone; the middle one stays where it is. At progress 1 it gives
// none, and CompleteGather takes over.
std::optional<Vec3> BucketViews::MergePoint(const SandBucket& bucket) const {
    const std::span<SandBucket* const> merging = stage_.session.MergingBuckets();
    if (merging.empty() || stage_.session.MergeAnimationProgress() >= 1) return std::nullopt;
    if (&bucket != merging.front() && &bucket != merging.back()) return std::nullopt;
    return PositionOf(*merging[1]);
}

}  // namespace velmoria
