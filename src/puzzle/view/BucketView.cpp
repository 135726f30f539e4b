/*
 * Runs the scene object of one bucket. The constructor finds the parts of the prefab and sets the
 * object at its starting place; after that UpdateBucket is called each frame and works in a fixed
 * order. The motion first notices a new place, then position, scale, materials, colliders, number
 * and the attached parts are brought in line with the bucket. Taps and refreshes just stamp a
 * time, which the next placing turns into a roll or a pulse. Retire ends the view by giving its
 * object away.
 */
#include "puzzle/view/BucketView.h"

#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/render/BoxCollider.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/SandBucketHit.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldNodes.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

// A factor on the model's own scale, while the huge scale below replaces that scale outright.
constexpr float BeltScale = 0.8f;
constexpr Vec3 HugeBeltScale{1, 0.8f, 0.8f};
constexpr Vec3 HugeBeltLabelPosition{0, -0.1f, -0.84f};
constexpr Vec3 DefaultColliderSize{1.1f, 1.3f, 1.1f};

// A bucket marked for immediate removal has no track, yet it counts as off the board: it does not
// slide in, hop or take ordinary taps.
bool IsOnBoard(const SandBucket& bucket) {
    return !bucket.Track && !bucket.IsImmediateRemoval;
}

}  // namespace

// The three special shapes are tested before Type, and the order decides for a bucket that has
// several traits. The Type of a connection bucket serves as its group number, so it must not reach
// the switch.
std::string_view BucketView::PrefabName(const SandBucket& bucket) {
    if (bucket.IsThreeInOne) return "entities/bucketThreeInOne";
    if (bucket.IsConnection()) return "entities/bucketConnection";
    if (bucket.IsHuge()) return "entities/bucketHuge";
    switch (bucket.Type) {
        case SandElementType::Fly: return "entities/bucketFly";
        case SandElementType::Lock: return "entities/bucketLock";
        case SandElementType::QuestionMark: return "entities/bucketQuestionMark";
        case SandElementType::Ice: return "entities/bucketIce";
        case SandElementType::Box: return "entities/bucketBox";
        case SandElementType::Key: return "entities/bucketKey";
        default: return "entities/bucket";
    }
}

// Members are initialised in the order of their declaration, which matters here: model_ needs
// object_, originalScale_ needs model_, and CurrentLook reads bucket_ and stage_. Starting from
// the current look keeps an already revealed bucket from sounding as if just revealed. Its
// materials are still applied on the first update, because a fresh BucketMotion reports a move
// then.
BucketView::BucketView(SandBucket& bucket, Instance object, const WorldStage& stage,
                       WorldEffects& effects)
    : bucket_(bucket),
      stage_(stage),
      effects_(effects),
      object_(std::move(object)),
      model_(WorldNodes::FirstValid(
          {WorldNodes::Field(*object_, "model"), object_->FindDeep("tongzi"), object_.Get()})),
      ropeModel_(WorldNodes::FieldOrSelf(*object_, "ropeModel")),
      connectionPoint_(WorldNodes::Field(*object_, "connectionPoint")),
      bodyAtlas_(WorldNodes::FieldComponent<PeloraAtlasRenderer>(*object_, "render")),
      originalScale_(model_->transform.LocalScale()),
      label_(*object_, "quantityLabel"),
      ice_(*object_, bucket),
      lock_(*object_, bucket),
      look_(CurrentLook()),
      spawnTime_(Time::Now()) {
    object_->name =
        fmt::format("{}-{}-{}-{}", bucket.Type, bucket.ColorId, bucket.Row, bucket.Column);
    // Kept as the resting place from which ScaleModel shifts the number of a huge bucket.
    if (const Node* label = label_.GetNode()) labelPosition_ = label->transform.LocalPosition();
    if (auto* animation = model_->GetInChildren<Animation>()) lid_.emplace(*animation);
    if (Node* wings = bucket.IsFly() ? model_->FindDeep("chibang") : nullptr) {
        wings_.emplace(*wings, bucket);
    }
    MarkColliders();

    // A new bucket on the board slides in from one row behind.
    const Vec3 target = stage.BucketTarget(bucket);
    const float behind = IsOnBoard(bucket) ? SandGameSession::SpacingZ : 0;
    // The first Follow takes this position as the start of its move, and that makes the slide. Off
    // the board the offset is 0 and the object starts at its target.
    object_->transform.SetPosition(target - Vec3(0, 0, behind));
    if (bucket.IsThreeInOne) effects.PlayUiVfx("vfx/threeInOneVfx", target);
}

// Follow has to run before Place and ScaleModel, since both read the move it may have just begun.
// It is handed the position drawn last, so a new move starts from where the object is seen, even
// in the middle of an older one.
void BucketView::UpdateBucket(const Situation& situation) {
    const bool moved = motion_.Follow(bucket_, object_->transform.Position());
    Place(situation);
    // On the belt a bucket shares the visibility of its track.
    object_->SetActive(!bucket_.Track || bucket_.Track->IsVisible);
    ScaleModel();
    UpdateLook(moved);
    UpdateTargeting();
    label_.Show(bucket_.Quantity, !bucket_.IsFrozen && bucket_.IsUnlocked && bucket_.IsRevealed);
    if (wings_) wings_->Update(bucket_);
    ice_.Update(bucket_, effects_);
    lock_.Update(bucket_, effects_);
    UpdateBody();
}

// Ice shakes by itself; without it the whole object rolls, through the time that Place reads.
void BucketView::RefuseTap() {
    if (bucket_.IsFrozen) {
        ice_.Shake();
    } else {
        shakeStarted_ = Time::Now();
    }
}

void BucketView::StartRefreshPulse() {
    refreshStartTime_ = Time::Now();
}

// Moves the object out, so the view must not be updated afterwards; the caller is expected to drop
// it. The colliders go off first because the object stays in the scene while it vanishes.
Instance BucketView::Retire() && {
    label_.Show(bucket_.Quantity, false);
    for (const Ref<BoxCollider>& collider : colliders_) collider->SetEnabled(false);
    return std::move(object_);
}

Vec3 BucketView::RopePosition() const {
    return ropeModel_->transform.Position();
}

// Zero without a connection point, so that the rope then starts at the rope model's own position.
float BucketView::RopeRadius() const {
    if (!connectionPoint_) return 0;
    return glm::distance(RopePosition(), connectionPoint_->transform.Position());
}

// Makes sure that a hit on the object leads back to its bucket. A prefab without a collider gets a
// box 1.3 high, centred at 0.65 so that it stands on the object's origin. The hit components keep
// the address of the bucket, which must therefore outlive them.
void BucketView::MarkColliders() {
    if (!object_->GetInChildren<BoxCollider>()) {
        auto& box = object_->Add<BoxCollider>();
        box.size = DefaultColliderSize;
        box.center = {0, DefaultColliderSize.y / 2, 0};
    }
    for (BoxCollider* collider : object_->GetAllInChildren<BoxCollider>()) {
        collider->GetNode().GetOrAdd<SandBucketHit>().Bucket = &bucket_;
        colliders_.emplace_back(collider);
    }
}

// Builds the whole transform anew each frame, so no offset of the last frame adds up. Later
// effects override earlier ones: the gathering bends the path, and the pop of a merged bucket or
// the hop of a prompted one replaces the scale of the refresh pulse.
void BucketView::Place(const Situation& situation) {
    const SandGameSession& session = stage_.session;
    const Vec3 target = stage_.BucketTarget(bucket_);
    Vec3 position = motion_.Position(target);
    if (situation.mergePoint) {
        // The belt stands still meanwhile, and a jump that has a frame to go may still end.
        const float gathered = Eased(Ease::InBack, session.MergeAnimationProgress());
        // InBack dips below zero at first, so the bucket backs away before it rushes in. A clamped
        // blend would cut that off.
        position = LerpUnclamped(position, *situation.mergePoint, gathered);
    }

    const float age = Time::Since(spawnTime_);
    Vec3 scale(BucketCurves::RefreshPulse(Time::Since(refreshStartTime_)));
    if (bucket_.IsThreeInOne && age < BucketCurves::PopSeconds) {
        // The pop happens on the spot, whatever move is under way.
        position = target;
        scale = Vec3(BucketCurves::Pop(age));
    } else if (situation.prompted && IsOnBoard(bucket_) && bucket_.Row == 0 &&
               !bucket_.IsMoving() && !session.IsRefreshing()) {
        const BucketCurves::Bounce hop = BucketCurves::HintHop(age);
        position.y += hop.lift;
        scale = {1, hop.scale, 1};
    }

    Transform& transform = object_->transform;
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
    transform.SetLocalEuler({0, 0, BucketCurves::Wobble(Time::Since(shakeStarted_))});
}

// Shrinks the model along with the progress of the move. Half-way through boarding, an ordinary
// bucket stands at 0.9 of its own scale, between 1 and 0.8. Off the track the progress counts as
// 0, which gives the full size.
void BucketView::ScaleModel() {
    const Vec3 onBelt = bucket_.IsHuge() ? HugeBeltScale : originalScale_ * BeltScale;
    const float progress = bucket_.Track ? motion_.Progress() : 0;
    model_->transform.SetLocalScale(Lerp(originalScale_, onBelt, progress));
    // The place that suits the shrunken model lies inside the full-sized one.
    if (Node* label = label_.GetNode(); label && bucket_.IsHuge()) {
        label->transform.SetLocalPosition(Lerp(labelPosition_, HugeBeltLabelPosition, progress));
    }
}

// Colliders follow the current aim. The layer also needs a chosen prop: without one, a bucket that
// can be tapped gets the same layer as one that cannot.
void BucketView::UpdateTargeting() {
    const bool canBeHit = CanBeHit();
    for (const Ref<BoxCollider>& collider : colliders_) collider->SetEnabled(canBeHit);
    WorldNodes::SetLayer(*object_, LayerFor(canBeHit && stage_.aim != PropAim::None));
}

// The magnet reaches belt buckets, the removing prop leaves the choice to the session, and
// otherwise any row of the board can be hit.
bool BucketView::CanBeHit() const {
    if (stage_.aim == PropAim::Magnet) return bucket_.Track != nullptr;
    if (stage_.aim == PropAim::Remove) return stage_.session.IsRemoveTarget(bucket_);
    return IsOnBoard(bucket_);
}

// Without an animation in the model there is no lid and nothing to do. The lid is updated even
// while its node is switched off.
void BucketView::UpdateBody() {
    if (!lid_) return;
    // A padlock or a closed crate stands in the body's place.
    if (bucket_.Type == SandElementType::Box || bucket_.Type == SandElementType::Lock) {
        const bool crated = bucket_.IsFrozen && bucket_.UnlockRemaining <= 0;
        lid_->Player().GetNode().SetActive(bucket_.IsUnlocked && !crated);
    }
    lid_->Update(bucket_);
}

}  // namespace velmoria
