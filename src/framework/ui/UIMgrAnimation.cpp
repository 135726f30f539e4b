/*
 * Moves one child of a view when the view opens and closes, by scale for POP_UP and by height for
 * SLICE_UP. AnimatedChild picks the same child for both directions. The closing action runs in
 * either case, after the tween or at once when there is nothing to animate.
 */
#include "base/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIMgr.h"

namespace velmoria {
namespace {

constexpr Vec3 OnePointOne{1.05f};
constexpr float GrowSeconds = 0.2f;
constexpr float StepSeconds = 0.1f;
constexpr float BelowScreenY = -650;
constexpr float OvershootY = 10;

/// The child that the view's animation moves; null when there is no such child or animation.
Node* AnimatedChild(const BaseUI& view) {
    const Node& node = view.GetNode();
    // POP_UP moves the second child and so needs at least two; SLICE_UP moves the first.
    if (view.popAni == PopAni::POP_UP && node.ChildCount() > 1) return &node.Child(1);
    if (view.popAni == PopAni::SLICE_UP && node.ChildCount() > 0) return &node.Child(0);
    return nullptr;
}

}  // namespace

void UIMgr::PlayPopAni(BaseUI& view) {
    if (view.popAni == PopAni::NONE) return Guarded([&view] { view.OnOpenAnimationComplete(); });
    Node* child = AnimatedChild(view);
    if (!child) return;

    Tween sequence = Tweens::Sequence().SetLink(view).SetTarget(*child);
    if (view.popAni == PopAni::POP_UP) {
        // Starts from nothing, grows to 1.05 in 0.2 seconds and settles at 1 after 0.1 more, when
        // the hook is called.
        child->transform.SetLocalScale(0);
        sequence.Append(Tweens::Scale(*child, OnePointOne, GrowSeconds))
            .Append(Tweens::Scale(*child, 1, StepSeconds))
            .OnComplete([&view] { view.OnOpenAnimationComplete(); });
    } else {
        // Starts at -650, rises to 10, a little too far, and drops back to 0.
        child->rect.SetAnchoredPosition({0, BelowScreenY});
        sequence.Append(Tweens::AnchoredMoveY(*child, OvershootY, StepSeconds))
            .Append(Tweens::AnchoredMoveY(*child, 0, StepSeconds));
    }
}

void UIMgr::PlayCloseAni(BaseUI& view, std::function<void()> action) {
    Node* child = AnimatedChild(view);
    // The action finishes the close, so it has to run without an animation too.
    if (!child) return action();

    // An opening tween that still runs would write the same scale or position as the closing one.
    Tweens::Kill(*child);
    Tween tween = view.popAni == PopAni::POP_UP
                      ? Tweens::Scale(*child, 0, StepSeconds)
                      : Tweens::AnchoredMoveY(*child, BelowScreenY, StepSeconds);
    tween.SetLink(view).OnComplete(std::move(action));
}

}  // namespace velmoria
