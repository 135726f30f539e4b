#include "puzzle/view/BucketMotion.h"

#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr float JumpHeight = 3.5f;
/// High enough to clear the rows in front.
constexpr float FlightHeight = 6;

}  // namespace

bool BucketMotion::Follow(const SandBucket& bucket, Vec3 position) {
    const Place place{bucket.Row, bucket.Column, bucket.Track, bucket.IsImmediateRemoval};
    if (place == place_) return false;

    // A merged bucket is born on its track: a jump would tear it from there in mid-pop.
    const bool flies = bucket.IsFly() && place_.row > 0;
    jumpHeight_ = bucket.IsThreeInOne ? 0 : flies ? FlightHeight : JumpHeight;
    start_ = position;
    moveStart_ = Time::Now();
    trackStartX_ = place.track ? place.track->X : 0;
    isTrackSlide_ = place.track && place_.track;
    moveDuration_ = place.track && !isTrackSlide_ ? SandGameSession::BoardingSeconds
                                                  : SandGameSession::SlideSeconds;
    place_ = place;
    return true;
}

float BucketMotion::Progress() const {
    return Clamp01(Time::Since(moveStart_) / moveDuration_);
}

Vec3 BucketMotion::Position(Vec3 target) const {
    const float progress = Progress();
    if (progress >= 1) return target;
    if (!place_.track) return Lerp(start_, target, Eased(Ease::OutQuad, progress));

    // When the track leaves the belt in mid-move, the move ends at the exit, not across the screen.
    const bool wrapped = place_.track->X < trackStartX_;
    const float trackX = wrapped ? SandConveyorBelt::EndX : place_.track->X;
    target.x += trackX - place_.track->X;
    const Vec3 carried = start_ + Vec3(trackX - trackStartX_, 0, 0);
    if (isTrackSlide_) return Lerp(carried, target, Eased(Ease::InOutQuad, progress));
    const float arc = 4 * progress * (1 - progress);
    return Lerp(carried, target, progress) + Vec3(0, arc * jumpHeight_, 0);
}

}  // namespace velmoria
