// Plays one animation of a skeleton at a time, in one of its skins, and draws the pose.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/animation/SkeletonData.h"

namespace velmoria {

class DrawList;
class Fields;

class SkeletonPlayer {
public:
    /// "skeleton" (an address), "skin", "animation", "loop" and "timeScale".
    void ReadFields(Fields& fields);

    /// Returns to the setup pose and the pictures that the slots name themselves.
    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);

    /// False, and nothing changes, when the skeleton has no such skin.
    bool SetSkin(std::string_view name);
    std::string_view Skin() const;

    /// Starts from the beginning. False, and nothing changes, when there is no such animation.
    bool Play(std::string_view name, bool loop);
    std::string_view FirstAnimation() const;
    std::string_view CurrentAnimation() const;
    /// The length of the current animation in seconds, at time scale 1.
    float Duration() const { return animation_ ? animation_->length : 0; }

    void Advance(float seconds);
    void Draw(DrawList& list, const Mat4& transform, Color tint) const;
    /// The box around all that `Draw` shows.
    Rect Bounds() const;

    float timeScale = 1;
    /// Raised at the end of an animation, and after every round of one that loops.
    Event<> Completed;

private:
    void PoseBones() const;
    /// Calls `visit(texture, rect, placement, color)` for every picture that shows, in order.
    template <class Visitor>
    void ForEachPicture(Visitor visit) const;

    struct BonePose {
        Mat4 parent;
        Mat4 local;
    };

    std::shared_ptr<const SkeletonData> skeleton_;
    const SkeletonData::Skin* skin_ = nullptr;
    const SkeletonData::Animation* animation_ = nullptr;
    float time_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    mutable std::vector<BonePose> poses_;  ///< Scratch space, by bone.
};

}  // namespace velmoria
