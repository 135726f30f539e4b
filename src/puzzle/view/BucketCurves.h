// A bucket's small animations as functions of the seconds since each began. Outside its time every
// one gives the rest value, so that a view only has to remember when it started.
#pragma once

namespace velmoria::BucketCurves {

inline constexpr float PopSeconds = 0.15f;
inline constexpr float RefreshPulseSeconds = 0.9f;
inline constexpr float VanishSeconds = 0.4f;
/// A start time so long ago that every animation is over.
inline constexpr float LongAgo = -100;

/// A height above the bucket's place, and a factor on its size.
struct Bounce {
    float lift = 0;
    float scale = 1;
};

/// The scale of a bucket that three have just become.
float Pop(float seconds);
/// The scale while the refresh prop runs: three pulses.
float RefreshPulse(float seconds);
/// The endless hop of the hinted bucket. Its scale is for the height alone.
Bounce HintHop(float seconds);
/// A filled bucket rises, swells and shrinks to nothing.
Bounce Vanish(float seconds);
/// The roll, in degrees, of a bucket that refuses a tap.
float Wobble(float seconds);
/// The dying swing of a frozen bucket's counter, between -1 and 1.
float HintShake(float seconds);
/// The scale of the ice counter after a layer broke.
float IceLabelPulse(float seconds);

}  // namespace velmoria::BucketCurves
