// Starts tweens, and runs them. A tween holds its target by handle and ends with it. It reads its
// start value when it first moves: in the frame's next tween step, or at its turn in a sequence.
// Those for colours, transparency and fill are in engine/ui/UiTweens.h.
#pragma once

#include <cstddef>
#include <functional>

#include "base/Math.h"
#include "engine/tween/Tween.h"

namespace velmoria {

class Node;

namespace Tweens {

/// The general form: `begin` runs once, at the start, and returns what shows an eased progress.
/// Neither is called after `target` has gone, so both may hold it by reference.
Tween Start(const Object& target, float seconds, std::function<std::function<void(float)>()> begin);

/// Moves any value that can be mixed from what `get()` gives to `to`, through `set(value)`.
template <class Getter, class Setter, class Value>
Tween To(const Object& target, Getter get, Setter set, Value to, float seconds) {
    return Start(target, seconds, [get, set, to] {
        return [set, to, from = Value(get())](float progress) {
            set(progress == 1 ? to : LerpUnclamped(from, to, progress));
        };
    });
}

/// An empty sequence, to be filled with `Append` and `Join` in the same frame.
Tween Sequence();

Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween AnchoredMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
/// Turns the shortest way to the local rotation with these angles.
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);

/// Kills the tweens of `target`. Steps of a sequence are not among them; see `Tween::SetTarget`.
void Kill(const Object& target);
/// The tweens that are running; a sequence counts as one.
std::size_t LiveCount();

/// The frame's tween step.
void Update(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweens
}  // namespace velmoria
