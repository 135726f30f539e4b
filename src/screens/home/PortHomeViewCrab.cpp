// The crab that wanders in from the side of the page, rests, and leaves again.
#include <algorithm>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/host/Host.h"
#include "engine/tween/Tweens.h"
#include "screens/home/PortHomeView.h"
#include "shell/binding/PortUIBinding.h"

namespace velmoria {
namespace {

constexpr float OffScreenX = 575;
constexpr float WalkSpeed = 120;

Node& PickArea(const Node& areas, const Ref<Node>& previous) {
    std::vector<Node*> choices;
    for (Node& area : areas.Children()) {
        // Leaves out the area visited last, unless it is the only one. The caller makes sure there
        // is at least one area, so the choice below is never empty.
        if (previous != &area || areas.ChildCount() == 1) choices.push_back(&area);
    }
    return *choices[SharedRandom().Next(static_cast<int>(choices.size()))];
}

/// In the space of `stage`.
Vec3 PickPoint(const Node& area, const Node& stage) {
    const Vec2 local =
        area.rect.Local().PointAt({SharedRandom().NextFloat(), SharedRandom().NextFloat()});
    return stage.transform.InverseTransformPoint(area.transform.TransformPoint(Vec3(local, 0)));
}

/// Higher up the beach is farther away.
float ScaleAt(float y) {
    // Full size at y = 171 and below, half size at y = 530: (530 - 171) / -359 * 0.5 + 1 = 0.5.
    // The floor of 0.1 is reached at about y = 817.
    return std::clamp((y - 171) / -359 * 0.5f + 1, 0.1f, 1.0f);
}

}  // namespace

void PortHomeView::WalkCrab() {
    // A second call replaces the walk in progress instead of running beside it.
    crabTween.Kill();
    const Node* stage = PortUIBinding::Node(GetNode(), "crab");
    const Node* areas = stage ? stage->Find("pointRoot") : nullptr;
    const Ref<SkeletonGraphic> crab = stage ? stage->GetInChildren<SkeletonGraphic>() : nullptr;
    if (!crab || !areas || areas->ChildCount() == 0) return;

    lastCrabPoint = PickArea(*areas, lastCrabPoint);
    Node& body = crab->GetNode();
    // Taken in the space of the crab's parent, because the positions set and tweened below are
    // local ones.
    const Vec3 target = PickPoint(*lastCrabPoint, *body.Parent());
    // The crab comes from the side nearer to its target. For x = 200 it starts at 575 and walks
    // 375 units, which takes 3.125 seconds; for x = -200 it starts at -575.
    const float side = target.x > 0 ? 1 : -1;
    const Vec3 burrow(side * OffScreenX, target.y, 0);
    const float scale = ScaleAt(target.y);
    body.transform.SetLocalPosition(burrow);
    // The sign mirrors the crab according to the side it comes from. It is set once and holds for
    // both legs.
    body.transform.SetLocalScale({-side * scale, scale, 1});

    const float seconds = std::abs(burrow.x - target.x) / WalkSpeed;
    const auto walkTo = [&](Vec3 to) {
        return Tweens::LocalMove(body, to, seconds).SetEase(Ease::Linear);
    };
    // Captures by value because the callbacks run long after this function has returned; walkTo
    // may use references, as it is called only while the sequence is built.
    const auto play = [crab](const char* animation) {
        return [crab, animation] { crab->Player().Play(animation, true); };
    };
    // Walk in, rest, walk back, stay away, then start over with another area.
    crabTween = Tweens::Sequence()
                    .AppendCallback(play("pxie"))
                    .Append(walkTo(target))
                    .AppendCallback(play("daiji"))
                    .AppendInterval(SharedRandom().Range(2, 5))
                    .AppendCallback(play("pxie"))
                    .Append(walkTo(burrow))
                    .AppendInterval(SharedRandom().Range(3, 8))
                    .SetLink(*this)
                    .OnComplete([this] { WalkCrab(); });
}

}  // namespace velmoria
