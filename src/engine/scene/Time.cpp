/*
 * Keeps real time, which follows the host's steady clock, and two frame clocks that move only in
 * `BeginFrame`. All state sits in one `Clocks` per run.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <optional>

#include "base/PerRun.h"
#include "engine/host/Host.h"

namespace velmoria::Time {
namespace {

constexpr double LongestFrame = 1.0 / 3;

struct Clocks {
    double origin = Host::Current().SteadySeconds();
    std::optional<double> pausedAt;
    double frameBegan = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::int64_t frameCount = 0;
};

}  // namespace

double Now() {
    return PerRun<Clocks>().now;
}

float Since(double moment) {
    // Subtracted as doubles, so short spans stay exact late in a long run.
    return static_cast<float>(Now() - moment);
}

double UnscaledNow() {
    return PerRun<Clocks>().unscaledNow;
}

double Real() {
    const Clocks& clocks = PerRun<Clocks>();
    return clocks.pausedAt.value_or(Host::Current().SteadySeconds() - clocks.origin);
}

float Delta() {
    return PerRun<Clocks>().delta;
}

float UnscaledDelta() {
    return PerRun<Clocks>().unscaledDelta;
}

std::int64_t FrameCount() {
    return PerRun<Clocks>().frameCount;
}

float Scale() {
    return PerRun<Clocks>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which halts game time. The new scale counts from the next
    // `BeginFrame`.
    PerRun<Clocks>().scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return PerRun<Clocks>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    PerRun<Clocks>().targetFrameRate = framesPerSecond;
}

void SetPaused(bool paused) {
    Clocks& clocks = PerRun<Clocks>();
    const double real = Real();
    // Moves the origin so that real time goes on from where it stood. With origin 10, a pause at
    // 15 holds 5; on return at 40 the origin becomes 35, and 40 - 35 is 5 again.
    clocks.origin = Host::Current().SteadySeconds() - real;
    clocks.pausedAt = paused ? std::optional(real) : std::nullopt;
}

void BeginFrame() {
    Clocks& clocks = PerRun<Clocks>();
    const double real = Real();
    // After a frame of 2 seconds the clocks gain a third, and the rest is dropped, as `frameBegan`
    // still takes the full real time.
    const double passed = std::clamp(real - clocks.frameBegan, 0.0, LongestFrame);
    clocks.frameBegan = real;
    clocks.unscaledNow += passed;
    clocks.now += passed * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(passed);
    clocks.delta = static_cast<float>(passed * clocks.scale);
    ++clocks.frameCount;
}

}  // namespace velmoria::Time
