/*
 * Reads key lists and evaluates them at a time. Parse refuses keys that go back in time, which
 * keeps them sorted for the binary search in At.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <iterator>

#include "engine/animation/AnimationJson.h"

namespace velmoria {
namespace {

std::optional<Ease> ReadEase(const Json& name) {
    const std::optional<Ease> ease = ParseEase(name.AsString());
    // "Step" is no Ease, so it passes as an empty optional, which At reads as holding the previous
    // value.
    if (!ease && name.AsString() != "Step") throw AnimationError("unknown ease " + name.Dump());
    return ease;
}

}  // namespace

Curve Curve::Parse(const Json& keys) {
    if (!keys.IsNull() && !keys.IsArray()) throw AnimationError(keys.Dump() + " is not a key list");
    Curve curve;
    for (const Json& key : keys.Items()) {
        const Json::Array& parts = key.Items();
        if (parts.size() < 2 || parts.size() > 3 || !parts[0].IsNumber()) {
            throw AnimationError("the key " + key.Dump() + " is not [time, value, ease]");
        }
        const float time = parts[0].AsFloat();
        // EndTime is 0 before the first key, so a negative time is refused. Equal times are
        // allowed and make a jump, where the later key wins.
        if (time < curve.EndTime()) {
            throw AnimationError("the key " + key.Dump() + " goes back in time");
        }
        curve.keys_.push_back({time, AnimationJson::ReadVector(parts[1]),
                               parts.size() == 3 ? ReadEase(parts[2]) : Ease::Linear});
    }
    return curve;
}

Vec3 Curve::At(float time, Vec3 fallback) const {
    if (Empty()) return fallback;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& previous = *std::prev(next);
    // The previous key is at or before `time` and the next one after it, so the span below is
    // never zero.
    if (next == keys_.end() || !next->ease) return previous.value;
    const float progress = Eased(*next->ease, InverseLerp(previous.time, next->time, time));
    // Unclamped, so that an ease may overshoot. Linear from 0 at time 0 to 10 at time 2 gives 2.5
    // at 0.5.
    return LerpUnclamped(previous.value, next->value, progress);
}

}  // namespace velmoria
