/*
 * Computes scales, heights and angles from elapsed seconds alone, with no stored state, so the
 * same time gives the same pose at any frame rate. Repeating curves fold the time into one period,
 * and the others clamp it or step through a list of swings.
 */
#include "puzzle/view/BucketCurves.h"

#include <cmath>

#include "base/Math.h"
#include "engine/tween/Ease.h"

namespace velmoria::BucketCurves {

float Pop(float seconds) {
    // OutBack shoots past 1 before it settles, which gives the pop its bounce.
    return Eased(Ease::OutBack, Clamp01(seconds / PopSeconds));
}

float RefreshPulse(float seconds) {
    constexpr float Half = 0.15f;
    constexpr float Peak = 1.1f;
    if (seconds >= RefreshPulseSeconds) return 1;
    // The phase runs from 0 to 2, up and then down, in 0.3 seconds. RefreshPulseSeconds must stay
    // a multiple of that, or the scale jumps at the end.
    const float phase = Repeat(seconds, 2 * Half) / Half;
    return phase < 1 ? Lerp(1, Peak, Eased(Ease::OutSine, phase))
                     : Lerp(Peak, 1, Eased(Ease::InSine, phase - 1));
}

Bounce HintHop(float seconds) {
    constexpr float Half = 0.25f;
    constexpr Bounce Squashed{-0.03f, 0.8f};
    constexpr Bounce Stretched{0.5f, 1.1f};
    const float phase = Repeat(seconds, 2 * Half) / Half;
    const float rise =
        phase < 1 ? Eased(Ease::OutQuad, phase) : 1 - Eased(Ease::OutQuad, phase - 1);
    // At 0 seconds the bucket is squashed at lift -0.03 and scale 0.8; at 0.25 it is at the top
    // with 0.5 and 1.1. No time ends the hop, so the caller must.
    return {Lerp(Squashed.lift, Stretched.lift, rise), Lerp(Squashed.scale, Stretched.scale, rise)};
}

Bounce Vanish(float seconds) {
    constexpr Bounce Top{2, 1.2f};
    const float phase = seconds / (VanishSeconds / 2);
    if (phase < 1) return {Top.lift * Eased(Ease::OutQuad, phase), Lerp(1, Top.scale, phase)};
    // The bucket shrinks at the top of its rise. Past 0.4 seconds the clamp holds the scale at 0.
    return {Top.lift, Lerp(Top.scale, 0, Eased(Ease::InQuad, Clamp01(phase - 1)))};
}

float Wobble(float seconds) {
    struct Swing {
        float seconds;
        float angle;
        Ease ease;
    };
    constexpr Swing Swings[] = {
        {0.06f, 12, Ease::OutSine},   {0.08f, -14, Ease::InOutSine}, {0.07f, 9, Ease::InOutSine},
        {0.06f, -5, Ease::InOutSine}, {0.08f, 0, Ease::OutBack},
    };
    // Uses up the swings one by one. At 0.1 seconds the first is over and 0.04 of the second's
    // 0.08 has passed, halfway from 12 to -14, so the angle is -1. Unclamped, the last swing can
    // overshoot 0.
    float from = 0;
    for (const Swing& swing : Swings) {
        if (seconds < swing.seconds) {
            return LerpUnclamped(from, swing.angle, Eased(swing.ease, seconds / swing.seconds));
        }
        seconds -= swing.seconds;
        from = swing.angle;
    }
    return 0;
}

float HintShake(float seconds) {
    constexpr float SwingSeconds = 0.05f;
    constexpr int LastSwing = 6;
    constexpr float Damping = -0.7f;
    const int swing = FloorToInt(seconds / SwingSeconds);
    if (swing > LastSwing) return 0;
    // The peaks run 1, -0.7, 0.49 and so on, with 0 before the first swing and at the last, so the
    // shake starts and ends at rest after 0.35 seconds.
    const auto peak = [](int k) {
        return k < 0 || k == LastSwing ? 0 : std::pow(Damping, static_cast<float>(k));
    };
    const float progress = Clamp01(seconds / SwingSeconds - static_cast<float>(swing));
    return Lerp(peak(swing - 1), peak(swing),
                Eased(swing % 2 == 0 ? Ease::OutSine : Ease::InSine, progress));
}

float IceLabelPulse(float seconds) {
    constexpr float Half = 0.15f;
    constexpr float Peak = 2.5f;
    const float phase = seconds / Half;
    return phase < 1 ? Lerp(1, Peak, Eased(Ease::OutQuad, phase))
                     : Lerp(Peak, 1, Eased(Ease::InQuad, Clamp01(phase - 1)));
}

}  // namespace velmoria::BucketCurves
