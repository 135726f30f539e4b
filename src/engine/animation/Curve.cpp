#include "engine/animation/Curve.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/animation/AnimationJson.h"

namespace velmoria {
namespace {

constexpr std::pair<std::string_view, std::optional<Ease>> EaseNames[] = {
    {"Step", std::nullopt},         {"Linear", Ease::Linear},       {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad}, {"OutCubic", Ease::OutCubic},
    {"OutQuart", Ease::OutQuart},   {"OutQuint", Ease::OutQuint},   {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
};

std::optional<Ease> ReadEase(const Json& name) {
    for (const auto& [text, ease] : EaseNames) {
        if (text == name.AsString()) return ease;
    }
    throw AnimationError("unknown ease " + name.Dump());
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
    if (next == keys_.end() || !next->ease) return previous.value;
    const float progress = Eased(*next->ease, InverseLerp(previous.time, next->time, time));
    return LerpUnclamped(previous.value, next->value, progress);
}

}  // namespace velmoria
