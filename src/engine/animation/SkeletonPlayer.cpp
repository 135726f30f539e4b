/*
 * Keeps the playing time of one animation and turns it into placed, coloured pictures. Advance
 * moves the time; Draw and Bounds both go through ForEachPicture, which first has PoseBones
 * rebuild the pose at that time, so the box and the drawing agree. The skin and animation are raw
 * pointers into the skeleton that the player shares, so a skeleton must be set before either is
 * chosen. The pose buffer changes even in const calls, so one player must not be drawn from two
 * threads at once.
 */
#include "engine/animation/SkeletonPlayer.h"

#include <array>
#include <string>

#include "base/Log.h"
#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace velmoria {
namespace {

constexpr std::array<DrawIndex, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// The corners run around the edge, and QuadIndices cuts them along the diagonal from corner 0 to
// corner 2.
std::array<DrawVertex, 4> Quad(const Rect& rect) {
    const auto corner = [&rect](float u, float v) {
        return DrawVertex{rect.PointAt({u, v}), {u, v}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Mat4 Placement(Vec2 position, float degrees, Vec2 scale) {
    return Compose(Vec3(position, 0), Euler({0, 0, degrees}), Vec3(scale, 1));
}

}  // namespace

void SkeletonPlayer::ReadFields(Fields& fields) {
    // Must come first, because it clears the skin and animation that are chosen below.
    SetSkeleton(fields.Get<std::shared_ptr<const SkeletonData>>("skeleton"));
    fields.Read("timeScale", timeScale);

    const auto skin = fields.Get<std::string>("skin");
    if (!skin.empty() && !SetSkin(skin)) Fail("the skeleton has no skin \"{}\"", skin);
    const auto animation = fields.Get<std::string>("animation");
    const bool loop = fields.Get("loop", false);
    if (!animation.empty() && !Play(animation, loop)) {
        Fail("the skeleton has no animation \"{}\"", animation);
    }
}

void SkeletonPlayer::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
    skeleton_ = std::move(skeleton);
    // Both pointers lead into the previous skeleton, which may be gone after the assignment above.
    skin_ = nullptr;
    animation_ = nullptr;
    playing_ = false;
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
    const SkeletonData::Skin* skin = skeleton_ ? skeleton_->FindSkin(name) : nullptr;
    if (skin) skin_ = skin;
    return skin != nullptr;
}

std::string_view SkeletonPlayer::Skin() const {
    return skin_ ? std::string_view(skin_->name) : "";
}

bool SkeletonPlayer::Play(std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
    if (!animation) return false;
    animation_ = animation;
    time_ = 0;
    loop_ = loop;
    playing_ = true;
    return true;
}

std::string_view SkeletonPlayer::FirstAnimation() const {
    if (!skeleton_ || skeleton_->animations.empty()) return "";
    return skeleton_->animations.front().name;
}

std::string_view SkeletonPlayer::CurrentAnimation() const {
    return animation_ ? std::string_view(animation_->name) : "";
}

void SkeletonPlayer::Advance(float seconds) {
    if (!playing_) return;
    // A negative time scale runs the animation backwards, but no further than its start.
    time_ = std::max(0.0f, time_ + seconds * timeScale);
    const float length = animation_->length;
    if (time_ < length) return;
    // With length 2, a step of 0.3 from 1.9 reaches 2.2: a loop goes on at 0.2, anything else
    // stops at 2 and holds that last pose. A length of 0 cannot loop, as there is no round to wrap
    // into.
    playing_ = loop_ && length > 0;
    time_ = playing_ ? Repeat(time_, length) : length;
    // Raised after the state is settled, so a handler may call Play without its new time being
    // overwritten.
    Completed.Raise();
}

template <class Visitor>
void SkeletonPlayer::ForEachPicture(Visitor visit) const {
    if (!skeleton_) return;
    PoseBones();
    for (std::size_t i = 0; i < skeleton_->slots.size(); ++i) {
        const SkeletonData::Slot& slot = skeleton_->slots[i];
        // A skin's picture replaces the slot's even when it is null, which hides the slot.
        const Texture* image = (skin_ ? skin_->images[i] : slot.image).get();
        const float alpha =
            animation_ ? animation_->alphas[i].At(time_, Vec3(slot.alpha)).x : slot.alpha;
        if (!image || alpha <= 0) continue;

        const BonePose& pose = poses_[slot.bone];
        for (int copy = 0; copy < slot.ring; ++copy) {
            const float degrees = 360.0f * static_cast<float>(copy) / static_cast<float>(slot.ring);
            const Color color = slot.colors[copy % slot.colors.size()];
            // The turn sits between the parent's matrix and the bone's own, so the copies circle
            // the parent's origin. A ring of 3 is turned by 0, 120 and 240 degrees; with two
            // colours its copies take the first, the second and the first again.
            visit(*image, slot.rect,
                  pose.parent * Placement(Vec2(0), degrees, Vec2(1)) * pose.local,
                  color.WithAlpha(color.a * alpha));
        }
    }
}

void SkeletonPlayer::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    ForEachPicture([&](const Texture& image, const Rect& rect, const Mat4& placement, Color color) {
        list.Add({Quad(rect), QuadIndices}, &image, transform * placement, tint * color);
    });
}

Rect SkeletonPlayer::Bounds() const {
    // The limits start inside out, so without a visible picture min stays above max and the result
    // is an empty Rect.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    ForEachPicture([&](const Texture&, const Rect& rect, const Mat4& placement, Color) {
        for (const DrawVertex& corner : Quad(rect)) {
            const Vec2 point(placement * Vec4(corner.position, 0, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    });
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect{};
}

void SkeletonPlayer::PoseBones() const {
    static const SkeletonData::BoneTrack atRest;
    poses_.clear();
    for (const SkeletonData::Bone& bone : skeleton_->bones) {
        // The number of poses made so far is the index of this bone. Its parent's pose is already
        // there, since parents come earlier in the list.
        const auto& track = animation_ ? animation_->bones[poses_.size()] : atRest;
        const Mat4 parent =
            bone.parent ? poses_[*bone.parent].parent * poses_[*bone.parent].local : Mat4(1);
        poses_.push_back({parent, Placement(bone.position + Vec2(track.position.At(time_)),
                                            bone.rotation + track.rotation.At(time_).x,
                                            bone.scale * Vec2(track.scale.At(time_, Vec3(1))))});
    }
}

}  // namespace velmoria
