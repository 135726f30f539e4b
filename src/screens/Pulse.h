// The endless swelling and shrinking that draws the eye to a node.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace velmoria {

/// `seconds` is the time for each way.
inline Tween Pulse(Node& node, float seconds, Ease swell, Ease shrink) {
    constexpr float Swollen = 1.1f;
    node.transform.SetLocalScale(1);
    return Tweens::Sequence()
        .Append(Tweens::Scale(node, Swollen, seconds).SetEase(swell))
        .Append(Tweens::Scale(node, 1.0f, seconds).SetEase(shrink))
        .SetLoops(Tween::Forever);
}

}  // namespace velmoria
