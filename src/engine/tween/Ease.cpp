/*
 * Maps linear time to eased progress, where the power and back curves ease out by putting the time
 * left into the easing-in formula and taking the result from 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <utility>

#include "base/Math.h"

namespace velmoria {
namespace {

constexpr float Overshoot = 1.70158f;  // goes a tenth of the way too far

// Dips below 0 before it rises to 1: the lowest value is about -0.1, at t = 0.42.
float Back(float t) {
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Times outside 0..1 are held at the ends, which also gives exact values where rounding in the
    // curves could miss them.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        // Both halves give 0.5 at t = 0.5, so the curve has no jump.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutQuint: return 1 - left * left * left * left * left;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> Names[] = {
        {"Linear", Ease::Linear},       {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},     {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"OutCubic", Ease::OutCubic}, {"OutQuart", Ease::OutQuart},
        {"OutQuint", Ease::OutQuint},   {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
    };
    for (const auto& [known, ease] : Names) {
        // Upper and lower case must match.
        if (known == name) return ease;
    }
    return std::nullopt;
}

}  // namespace velmoria
